#pragma once
// Watching the solution (W): from the position on the board the solver's
// line is played jump by jump through the game's own jumps, so that undo
// and the statistics follow it; each jump slides, is told to the screen
// reader and counts as a hint. Space pauses and goes on, Left and Right
// step back and forth, Escape stops: the board stays as it is, the player's.
// Where the solver proved nothing the best line found is played, and said
// to be only that.
//
// And "Animate jumps", the player's choice remembered in trelmo.ini: the
// player's own jumps slide the same way, and any click or key finishes a
// slide at once before it acts.
#include "solver/solveur.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <vector>

namespace trelmo {

class TAnimationSaut;
class TForm1;

class TRegarder : public QObject {
    Q_OBJECT
public:
    explicit TRegarder(TForm1& fenetre);

    // "Animate jumps": off unless the player turned it on.
    bool animer() const { return animer_; }
    void lire_preference();
    void choisir_animation(bool actif);

    // A jump was made on the board (any way): it slides when the player
    // chose so, or when it is a watched one. `lache`: the marble was dragged
    // onto its landing hole, only the jumped one still moves.
    void saut_fait(int de, int par, int vers, bool lache);
    // Before any input acts: the slide on the screen ends at once.
    void finir_animation();
    TAnimationSaut* animation() const { return animation_; }   // null until the first slide

    // W: starts watching (once the solver's answer is there), or stops it.
    void regarder_click();
    bool regarde() const { return regarde_; }
    bool en_pause() const { return pause_; }
    bool saut_regarde() const { return le_mien_; }   // the jump being made is a watched one
    // Stops watching; the board stays as it is. `dire`: told to the screen reader.
    void arreter(bool dire);
    // After any change of the game: one that watching did not make (a
    // click, a command) ends it, quietly.
    void apres_changement();
    // The player's own click, drag or choice on the board: the slide ends,
    // and so does watching.
    void saisie_joueur();

    int intervalle = 700;   // ms between two watched jumps

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void commencer();
    void avancer();          // the next jump of the line
    void reculer();          // the last watched jump undone
    void touche(int cle);
    void suivant_plus_tard();

    TForm1& f_;
    bool animer_ = false;
    TAnimationSaut* animation_ = nullptr;
    QTimer pas_;
    bool attente_ = false;              // W pressed before the answer came
    bool branche_ = false;              // listening to the solver's worker
    bool regarde_ = false;
    bool pause_ = false;
    bool le_mien_ = false;
    std::vector<solveur::Saut> ligne_;
    std::size_t fait_ = 0;              // jumps of the line on the board
    std::size_t comptes_ = 0;           // jumps counted as hints
};

} // namespace trelmo
