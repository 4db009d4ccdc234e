#pragma once
// The Problems dialog: the classic problems of the three boards, each drawn
// with its start and its finishing hole, the solved ones marked with their
// best time. The one-hole series are chosen on a board: first the hole that
// starts empty, then the hole of the last marble. The player's own problems,
// when there are any, follow as a group of their own, played the same way
// and edited, renamed or deleted from there (Edit, Rename, F2, Delete).
#include "dialogs/bouton.h"
#include "dialogs/dessin_plateau.h"
#include "dialogs/plateau_choix.h"
#include "game/problemes.h"
#include "storage/mes_problemes.h"
#include "widgets/annonce.h"
#include "widgets/label3d.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace trelmo {

class Statistiques;

// One of the player's problems as a problem of the catalogue: its id is
// MesProblemes::kPrefixe + its own (the key of its statistics), its name
// the same in every language.
Probleme comme_probleme(const MonProbleme& m);
bool est_des_miens(const Probleme& p);

class TProblemes : public QDialog {
    Q_OBJECT
public:
    // `miens`: the player's problems, or none; each change to them is
    // written at once, and a write that fails is told by `avertir`.
    TProblemes(int32_t langue, const Statistiques& stats, QWidget* parent = nullptr, MesProblemes* miens = nullptr);

    // The problem the player chose, once exec() has answered Accepted; with
    // a_modifier(), one of the player's own to open in the editor.
    const Probleme* choisi() const { return choisi_; }
    bool a_modifier() const { return modifier_; }
    void setApparence(const Apparence& a);
    // The first of the player's problems made current (false when there is none).
    bool montrer_miens();

    // Rename (F2) and Delete on the current row, when it is one of the
    // player's problems.
    void renommer();
    void supprimer();
    std::function<void(const QString&)> avertir;
    // Asked before a rename (the new name, "" to give up) and a delete; tests replace them.
    std::function<QString(const QString& ancien)> demander_nom;
    std::function<bool(const QString& question)> confirmer;

    QListWidget* liste = nullptr;
    TPlateauChoix* plateau = nullptr;
    TLabel3D* nom = nullptr;
    QLabel* detail = nullptr;
    QLabel* etat = nullptr;
    TBoutonArrondi* jouer = nullptr;
    TBoutonArrondi* annuler = nullptr;
    // Shown while one of the player's problems is the current row.
    TBoutonArrondi* bouton_modifier = nullptr;
    TBoutonArrondi* bouton_renommer = nullptr;
    TBoutonArrondi* bouton_supprimer = nullptr;
    // Speaks what the board offers as the keyboard moves and chooses on it.
    TAnnonce* annonce = nullptr;

    // Roles of the list's rows.
    enum Role { RoleGenre = Qt::UserRole, RoleIndex, RoleResolu };
    enum Genre { Titre, UnProbleme, UneSerie, UnDesMiens };

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void remplir();
    void marquer();      // the solved marks and the texts of the rows
    void ligne_courante();
    void actualiser();
    void lancer();
    void ecrit(int err);
    const Probleme* du_rang(const QListWidgetItem* item) const;   // the problem of a row, nullptr for a series
    // The row of the player's problem of that rank made current (the last one
    // past them), or the first row when they are none.
    void choisir_rang(int mien);

    int32_t langue_;
    const Statistiques& stats_;
    MesProblemes* mes_ = nullptr;
    std::vector<Probleme> miens_;
    std::set<std::string> resolus_;
    std::vector<std::vector<const Probleme*>> series_;
    Apparence apparence_;
    const Probleme* courant_ = nullptr;
    const Probleme* choisi_ = nullptr;
    bool modifier_ = false;
};

} // namespace trelmo
