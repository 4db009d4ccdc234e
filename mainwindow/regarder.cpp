/*
 * Plays the solver's line from the hint worker's answer, one jump per tick of a single-shot timer,
 * through the game's own sauter, and counts each jump reached for the first time as a shown hint.
 * The order of calls is regarder_click, then commencer (at once, or when the worker signals pret),
 * then avancer on each tick until arreter. An application-wide event filter is installed only
 * while watching and takes the keys. The le_mien_ flag, true only while watching makes or undoes a
 * jump, makes saut_fait slide that jump and keeps apres_changement from ending the watch.
 */
#include "mainwindow/regarder.h"

#include "dialogs/langue.h"
#include "mainwindow/animation_saut.h"
#include "mainwindow/calque.h"
#include "mainwindow/conseil.h"
#include "mainwindow/echelle.h"
#include "mainwindow/form1.h"
#include "mainwindow/sprite.h"
#include "mainwindow/textes_plus.h"
#include "storage/ini.h"
#include "widgets/annonce.h"
#include "widgets/bulle.h"
#include "widgets/garde.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>

#include <utility>

namespace trelmo {

namespace {

constexpr const char* kCle = "animation";   // under [Propriétés] of trelmo.ini, 1 or 0

} // namespace

TRegarder::TRegarder(TForm1& fenetre) : QObject(&fenetre), f_(fenetre)
{
    // Single-shot: each step schedules the next through suivant_plus_tard, so pausing only needs
    // pas_.stop().
    pas_.setSingleShot(true);
    connect(&pas_, &QTimer::timeout, this, [this] { garde([this] { avancer(); }); });
    // A new scale or place of the layout: the slide's places are gone.
    connect(f_.echelle_, &Echelle::change, this, [this] { garde([this] { finir_animation(); }); });
}

// ---------------------------------------------------------------- the slide

void TRegarder::lire_preference()
{
    const auto valeur = lit_preference_entier(chemin_ini(), kCle);
    // A missing or unreadable value leaves the slide off.
    animer_ = valeur && *valeur != 0;
}

void TRegarder::choisir_animation(bool actif)
{
    animer_ = actif;
    // While watching, the current slide is left to end by itself.
    if (!actif && !regarde_)
        finir_animation();
    // A preference that cannot be kept is only not kept.
    try {
        ecrit_preference_entier(chemin_ini(), kCle, actif ? 1 : 0);
    } catch (...) {
    }
}

void TRegarder::finir_animation()
{
    if (animation_)
        animation_->finir();
}

void TRegarder::saut_fait(int de, int par, int vers, bool lache)
{
    // A watched jump slides even with the preference off.
    if ((!animer_ && !le_mien_) || !f_.isVisible())
        return;
    const auto trou = [this](int n) { return f_.sprites_.trous[static_cast<std::size_t>(n)]; };
    TAnimationSaut::Saut s;
    s.bille = trou(vers)->pixmap();
    if (s.bille.isNull())
        return;
    // Made on first use; its geometry is set on every jump because the board may have moved or
    // been rescaled since.
    if (!animation_)
        animation_ = new TAnimationSaut(&f_);
    animation_->setGeometry(f_.plateau_->geometry());
    animation_->stackUnder(f_.resultat_);
    const QPoint o = animation_->pos();
    s.plateau = f_.plateau_->pixmap();
    // Places are relative to the animation widget, which covers the board.
    s.de = trou(de)->pos() - o;
    s.par = trou(par)->pos() - o;
    s.vers = trou(vers)->pos() - o;
    const int32_t i = f_.jeu_.nb_repos;
    // The tray spot is given only when nb_repos is a valid tray index, 1 to kNbRepos.
    s.avec_repos = i >= 1 && i <= kNbRepos;
    if (s.avec_repos)
        s.repos = f_.sprites_.repos[static_cast<std::size_t>(i)]->pos() - o;
    s.glisse = !lache;
    animation_->lancer(s);
}

// ---------------------------------------------------------------- watching

void TRegarder::regarder_click()
{
    if (regarde_ || attente_) {
        // Speaks only when a watch is under way; a W pressed while still waiting is cancelled
        // quietly.
        arreter(regarde_);
        return;
    }
    if (!f_.indice_possible())
        return;
    if (!f_.indice_.conseil)
        f_.relancer_conseil();
    TConseil* conseil = f_.indice_.conseil;
    if (!conseil)
        return;
    // Connected once. The handler starts only if still waiting, so an answer that comes after
    // Escape or after the player's input starts nothing.
    if (!branche_) {
        branche_ = true;
        connect(conseil, &TConseil::pret, this, [this] {
            garde([this] {
                if (attente_) {
                    attente_ = false;
                    commencer();
                }
            });
        });
    }
    if (conseil->reponse())
        commencer();
    else
        attente_ = true;   // started as soon as the answer comes
}

void TRegarder::commencer()
{
    // Checked again because the board or the worker may have changed while waiting.
    if (!f_.indice_possible() || !f_.indice_.conseil || !f_.indice_.conseil->reponse())
        return;
    const solveur::Reponse& r = *f_.indice_.conseil->reponse();
    // An empty line starts nothing and leaves regarde_ false.
    if (r.ligne.empty())
        return;
    ligne_ = r.ligne;
    fait_ = comptes_ = 0;
    regarde_ = true;
    pause_ = false;
    // A target proven reachable counts as proven, so the usual opening is said rather than the
    // unproven one.
    const bool prouve = r.prouve || r.cible == solveur::Cible::atteignable;
    const QString dit = texte(f_.langue_, prouve ? "plus.regarder_debut" : "plus.regarder_non_prouve");
    // Above the board where the screen allows: the jumps stay in sight.
    if (THintManager* bulles = THintManager::instance())
        bulles->showMessage(&f_, f_.calque_->mapToGlobal(QPoint(338, 36)), dit, 6000, [this](const QRect& g) {
            const QScreen* ecran = f_.screen();
            // The balloon shows only where it fits on the screen and covers none of the window's
            // controls.
            return (!ecran || ecran->availableGeometry().contains(g)) && f_.bulle_libre(g);
        });
    f_.indice_.dernier = dit;
    f_.annonce_->annoncer(dit);
    // Space, the arrows and Escape are watching's wherever the focus is.
    qApp->installEventFilter(this);
    f_.mettre_a_jour_commandes();
    suivant_plus_tard();
}

void TRegarder::suivant_plus_tard()
{
    if (regarde_ && !pause_)
        pas_.start(intervalle);
}

void TRegarder::avancer()
{
    if (!regarde_)
        return;
    // Not behind a dialog the player has to answer: watching waits for it.
    if (QApplication::activeModalWidget()) {
        suivant_plus_tard();
        return;
    }
    if (fait_ >= ligne_.size()) {
        arreter(true);
        return;
    }
    const solveur::Saut s = ligne_[fait_];
    finir_animation();
    bool fait = false;
    {
        // le_mien_ and hors_classement are set before sauter so that its callbacks see a watched,
        // unscored jump. hors_classement is restored only when the jump is refused.
        le_mien_ = true;
        const auto fin = qScopeGuard([this] { le_mien_ = false; });
        // A game finished by watching is not the player's score.
        const bool avant = std::exchange(f_.jeu_.hors_classement, true);
        fait = f_.jeu_.sauter(s.de, s.vers);
        if (!fait)
            f_.jeu_.hors_classement = avant;
    }
    if (!fait) {
        arreter(true);   // the board is not on the line any more
        return;
    }
    ++fait_;
    // comptes_ is the furthest jump reached. For example, after jumps 1 to 3, Left then Right
    // brings fait_ back to 3, which is not above 3, so no second hint is counted.
    if (fait_ > comptes_) {
        comptes_ = fait_;
        f_.indice_montre();
    }
    const Case a = case_du_trou(s.de), b = case_du_trou(s.vers);
    QString dit = texte(f_.langue_, "plus.regarder_saut")
                      .arg(fait_).arg(ligne_.size()).arg(a.col).arg(a.lig).arg(b.col).arg(b.lig);
    // The end is either the game's own finish, whose announcement is repeated, or the last jump of
    // the line, which says how many marbles are left.
    const bool fini = f_.jeu_.fin_traitee || fait_ >= ligne_.size();
    if (f_.jeu_.fin_traitee)
        dit += QLatin1Char(' ') + f_.annonce_->derniere();   // the end of the game, said just now
    else if (fini)
        dit += QLatin1Char(' ')
               + texte(f_.langue_, "plus.regarder_fin").arg(reste(textes_plus(f_.langue_), kNbRepos - f_.jeu_.nb_repos));
    f_.annonce_->annoncer(dit);
    if (fini)
        arreter(false);
    else
        suivant_plus_tard();
}

void TRegarder::reculer()
{
    // Only jumps of the watched line are undone; fait_ drops only when the undo succeeds.
    if (fait_ == 0)
        return;
    finir_animation();
    le_mien_ = true;
    const auto fin = qScopeGuard([this] { le_mien_ = false; });
    if (f_.jeu_.annuler())
        --fait_;
}

void TRegarder::touche(int cle)
{
    switch (cle) {
    case Qt::Key_Space:
        // Space toggles the pause. Resuming calls avancer at once rather than waiting one
        // interval.
        pause_ = !pause_;
        if (pause_) {
            pas_.stop();
            f_.annonce_->annoncer(texte(f_.langue_, "plus.regarder_pause"));
        } else {
            avancer();   // going on at once: its jump is what is heard
        }
        break;
    case Qt::Key_Right:
        // Stepping with an arrow pauses the watch first, so the timer does not step again on its
        // own.
        pause_ = true;
        pas_.stop();
        avancer();
        break;
    case Qt::Key_Left:
        pause_ = true;
        pas_.stop();
        reculer();
        break;
    case Qt::Key_Escape:
        arreter(true);
        break;
    default:
        break;
    }
}

bool TRegarder::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses sent to widgets matter, and only while watching.
    if (!regarde_ || e->type() != QEvent::KeyPress || !o->isWidgetType())
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    const int cle = k->key();
    if (cle != Qt::Key_Space && cle != Qt::Key_Left && cle != Qt::Key_Right && cle != Qt::Key_Escape)
        return false;
    // With Ctrl, Alt or Meta held, the key goes on to its usual shortcut.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Only in the main window, with no menu or dialog over it.
    if (static_cast<QWidget*>(o)->window() != &f_ || QApplication::activePopupWidget()
        || QApplication::activeModalWidget())
        return false;
    garde([&] {
        f_.abandonner_glisse();
        touche(cle);
        f_.mettre_a_jour_commandes();
    });
    // Consumed, so the board's own handling of Space and the arrows does not run as well.
    return true;
}

void TRegarder::arreter(bool dire)
{
    // Cleared first: even when not watching, a pending start is cancelled.
    attente_ = false;
    if (!regarde_)
        return;
    regarde_ = false;
    pause_ = false;
    pas_.stop();
    ligne_.clear();
    fait_ = 0;
    // Removed here because commencer installs the filter on every start.
    qApp->removeEventFilter(this);
    finir_animation();
    if (dire)
        f_.annonce_->annoncer(texte(f_.langue_, "plus.regarder_fin")
                                  .arg(reste(textes_plus(f_.langue_), kNbRepos - f_.jeu_.nb_repos)));
    f_.mettre_a_jour_commandes();
}

void TRegarder::apres_changement()
{
    // Its own jumps and undos must not end the watch they belong to.
    if (le_mien_)
        return;
    finir_animation();
    if (regarde_ || attente_)
        arreter(false);
}

// Unlike apres_changement, this runs whatever le_mien_ is.
void TRegarder::saisie_joueur()
{
    finir_animation();
    if (regarde_ || attente_)
        arreter(false);
}

// ---------------------------------------------------------------- the window's entry point

TRegarder& TForm1::regarder()
{
    // Made on first use with the window as its QObject parent.
    if (!regarder_)
        regarder_ = new TRegarder(*this);
    return *regarder_;
}

} // namespace trelmo
