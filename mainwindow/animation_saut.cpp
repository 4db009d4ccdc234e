#include "mainwindow/animation_saut.h"

#include "widgets/garde.h"

#include <QImage>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace trelmo {

namespace {

constexpr QSize kSprite(27, 27);
// The slide takes the first 60 % of the time; the jumped marble leaves its
// hole once the sliding one is over it and reaches the tray at the end.
constexpr qreal kFinGlisse = 0.6;
constexpr qreal kDebutChute = 0.35;

qreal adouci(qreal u)
{
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

QPointF entre(QPoint a, QPoint b, qreal u) { return QPointF(a) + (QPointF(b) - QPointF(a)) * u; }

QRect autour(QPointF coin) { return QRectF(coin, QSizeF(kSprite)).toAlignedRect(); }

// The marble in its picture, drawn at the sprite's corner.
constexpr qreal kCentreX = 10.5;
constexpr qreal kCentreY = 11.0;
constexpr qreal kRayon = 10.4;

// The marble's picture holds the hole around it: only the round marble moves.
QPixmap bille_seule(const QPixmap& image)
{
    if (image.isNull())
        return image;
    // Counted in the picture's own pixels.
    QImage source = image.toImage();
    source.setDevicePixelRatio(1);
    QImage rond(source.size(), QImage::Format_ARGB32_Premultiplied);
    rond.fill(Qt::transparent);
    {
        QPainter p(&rond);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(source));
        const qreal r = image.devicePixelRatio();
        p.drawEllipse(QPointF(kCentreX, kCentreY) * r, kRayon * r, kRayon * r);
    }
    QPixmap seule = QPixmap::fromImage(rond);
    seule.setDevicePixelRatio(image.devicePixelRatio());
    return seule;
}

} // namespace

TAnimationSaut::TAnimationSaut(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("animation_saut"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    anim_.setStartValue(0.0);
    anim_.setEndValue(1.0);
    anim_.setDuration(kDuree);
    connect(&anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        garde([&] {
            t_ = v.toReal();
            const QRegion ici = a_peindre();
            update(peint_ + ici);
            peint_ = ici;
        });
    });
    connect(&anim_, &QVariantAnimation::finished, this, [this] {
        garde([this] {
            hide();
            emit finie();
        });
    });
}

void TAnimationSaut::lancer(const Saut& s)
{
    finir();
    s_ = s;
    s_.bille = bille_seule(s.bille);
    t_ = 0;
    peint_ = a_peindre();
    show();
    update(peint_);
    anim_.start();
}

void TAnimationSaut::finir()
{
    if (!en_cours())
        return;
    anim_.stop();
    hide();
    emit finie();
}

QPointF TAnimationSaut::place_bille() const
{
    if (!s_.glisse)
        return QPointF(s_.vers);
    return entre(s_.de, s_.vers, adouci(t_ / kFinGlisse));
}

QPointF TAnimationSaut::place_sautee() const
{
    const QPoint fin = s_.avec_repos ? s_.repos : s_.par;
    return entre(s_.par, fin, adouci((t_ - kDebutChute) / (1 - kDebutChute)));
}

QRegion TAnimationSaut::a_peindre() const
{
    // Only around each marble and place: the dropped marble crosses the
    // window, and the rectangle covering all of them would be most of it.
    QRegion r = QRegion(QRect(s_.vers, kSprite)) + autour(place_bille()) + autour(place_sautee());
    if (s_.avec_repos)
        r += QRect(s_.repos, kSprite);
    return r;
}

void TAnimationSaut::paintEvent(QPaintEvent* e)
{
    garde([&] {
        QPainter p(this);
        p.setClipRegion(e->region());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The board as it was: the landing hole and the tray place still empty.
        auto vide = [&](QPoint coin) {
            const QRectF cible(coin, QSizeF(kSprite));
            const qreal r = s_.plateau.devicePixelRatio();
            p.drawPixmap(cible, s_.plateau, QRectF(cible.topLeft() * r, cible.size() * r));
        };
        if (s_.glisse)
            vide(s_.vers);
        if (s_.avec_repos)
            vide(s_.repos);
        // The jumped marble beneath the one passing over it.
        if (!s_.avec_repos)
            p.setOpacity(1 - std::clamp((t_ - kDebutChute) / (1 - kDebutChute), 0.0, 1.0));
        p.drawPixmap(place_sautee(), s_.bille);
        p.setOpacity(1);
        p.drawPixmap(place_bille(), s_.bille);
    });
}

} // namespace trelmo
