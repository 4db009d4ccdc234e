/*
 * Lists the player's extra text ids as one null-terminated array and tells which of those ids take
 * a plural form.
 */
#include "dialogs/textes_joueur.h"

#include <cstring>
#include <initializer_list>

namespace trelmo {

namespace {

// The closing nullptr ends the list: ids_joueur() hands out the bare array with no count, so a
// reader walks it until that null, and a new id must go before it.
constexpr const char* kIds[] = {
    "plus.reprendre",
    "plus.reprise_gardee",
    "plus.reprise_faite",
    "plus.reprise_endommagee",
    "plus.abandon_annule",
    "plus.copier",
    "plus.coller",
    "plus.copie_faite",
    "plus.texte_refuse",
    "plus.exporter",
    "plus.importer",
    "plus.fichier_ecriture",
    "plus.filtre",
    "plus.nouveau_probleme",
    "plus.editeur_titre",
    "plus.editeur_aide",
    "plus.editeur_plateau",
    "plus.editeur_nom",
    "plus.editeur_garder",
    "plus.editeur_jouer",
    "plus.editeur_fermer",
    "plus.editeur_vider",
    "plus.editeur_remplir",
    "plus.editeur_nom_defaut",
    "plus.editeur_garde",
    "plus.editeur_cible",
    "plus.verdict_attente",
    "plus.verdict_un",
    "plus.verdict_meilleur",
    "plus.verdict_non_prouve",
    "plus.verdict_cible_perdue",
    "plus.verdict_aucun",
    "plus.mes_problemes",
    "plus.renommer",
    "plus.supprimer",
    "plus.supprimer_question",
    "plus.mes_problemes_endommages",
    "plus.mes_problemes_ecriture",
    "plus.mes_problemes_aucun",
    "plus.groupe_modifier",
    "plus.groupe_touches",
    "plus.regarder",
    "plus.regarder_debut",
    "plus.regarder_non_prouve",
    "plus.regarder_saut",
    "plus.regarder_pause",
    "plus.regarder_fin",
    "plus.animation"
,
    nullptr,
};

} // namespace

// The array has static storage, so the returned pointer stays valid for the whole program.
const char* const* ids_joueur() { return kIds; }

bool pluriel_joueur(const char* id)
{
    // Matches by content with strcmp rather than by pointer, so an id copied elsewhere still
    // matches.
    for (const char* p : {"plus.verdict_meilleur", "plus.verdict_non_prouve", "plus.verdict_cible_perdue"})
        if (std::strcmp(p, id) == 0)
            return true;
    // Any other id answers false, including one absent from kIds.
    return false;
}

} // namespace trelmo
