#pragma once
// The window's side of the problems the player makes: the editor (E), the
// position copied and pasted as text (Ctrl+C, Ctrl+V), the player's problems
// kept in "mes_problemes.txt" and played like the built-in ones.
#include "game/position_texte.h"
#include "solver/solveur.h"
#include "storage/mes_problemes.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace trelmo {

class TConseil;
class TEditeur;
class TForm1;

class TEditeurFenetre : public QObject {
    Q_OBJECT
public:
    explicit TEditeurFenetre(TForm1& fenetre);

    // The editor, modal, on a position (the board's standard start when none).
    void ouvrir(std::optional<PositionTexte> depart = {});
    // The position on the board to the clipboard, as text.
    void copier_plateau();
    // The clipboard's text opened as a problem in the editor; a bad text is
    // told and changes nothing.
    void coller_plateau();
    // Starts a position as a problem; `id` of one of the player's problems, or "".
    void jouer(const PositionTexte& p, const std::string& id);
    // The list of the player's problems, read on first use.
    MesProblemes& mes_problemes();
    // The Problems dialog on the player's own problems (Play, Edit, Rename,
    // Delete there); a balloon when there are none yet.
    void liste();
    void aucun_des_miens();
    // One of the player's problems (its id in the statistics, "moi:m1")
    // played, or opened in the editor.
    void jouer_mien(const std::string& id, bool modifier);

    // The position on the board, as the text form holds it.
    PositionTexte position_du_plateau() const;
    // The solver's position of an edited one (with its board's barred directions).
    static solveur::Position vers_solveur(const PositionTexte& p);
    // The editor's solver worker: a first verdict within kPremierVerdict of
    // each change (proven when the search is quick, the best line found so
    // far otherwise), then the search goes on for up to kBudgetVerdict.
    static constexpr std::chrono::milliseconds kPremierVerdict{40};
    static constexpr std::chrono::milliseconds kBudgetVerdict{3000};
    static void regler_verdict(TConseil& conseil);

    TEditeur* editeur() const { return editeur_; }   // the open editor, for tests

private:
    void avertir_ecriture(int err);

    TForm1& f_;
    std::unique_ptr<MesProblemes> mes_;
    TEditeur* editeur_ = nullptr;   // while it is open
    TConseil* conseil_ = nullptr;
};

} // namespace trelmo
