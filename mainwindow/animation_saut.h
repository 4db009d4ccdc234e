#pragma once
// A jump shown as it happens: the marble slides from its hole over the one it
// jumps into the landing hole, and the jumped marble drops into its place in
// the tray. The game has already made the jump; this layer, over the board
// and beneath the result overlay, draws the moment before: the board's own
// picture over the landing hole and the tray place until the marbles reach
// them. Hidden, it draws nothing and takes nothing; it never takes the pointer.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVariantAnimation>
#include <QWidget>

namespace trelmo {

class TAnimationSaut : public QWidget {
    Q_OBJECT
public:
    explicit TAnimationSaut(QWidget* parent);

    // What one jump draws, in this layer's coordinates: the top-left corners
    // of the sprites the marbles are drawn at.
    struct Saut {
        QPixmap bille;             // the marble as its sprite shows it
        QPixmap plateau;           // the board's picture, covering this layer
        QPoint de, par, vers;      // the holes of the jump
        QPoint repos;              // the tray place the jumped marble goes to
        bool avec_repos = true;    // there is such a place
        bool glisse = true;        // false: the marble was dragged there already
    };

    static constexpr int kDuree = 240;   // ms, the slide and the drop

    void lancer(const Saut& s);
    void finir();              // at once: the board as it stands
    bool en_cours() const { return anim_.state() == QAbstractAnimation::Running; }

signals:
    void finie();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPointF place_bille() const;       // the sliding marble now
    QPointF place_sautee() const;      // the jumped marble now
    QRegion a_peindre() const;         // what this moment draws on

    QVariantAnimation anim_;
    Saut s_;
    qreal t_ = 0;
    QRegion peint_;                    // what the last moment drew on
};

} // namespace trelmo
