/*
 * Runs the dialog where the player picks a problem to play: a list on the left with one row per
 * catalogue problem, per series and per problem of the player's own, and a board on the right
 * showing the current one. remplir() builds the rows and the series_ and miens_ tables their
 * RoleIndex points into. marquer() fills in each row's texts from the statistics. ligne_courante()
 * hands the current row to the board, and actualiser(), run on the board's changement signal,
 * updates the labels and the Play button. lancer() and the Modify button store the choice in
 * choisi_ and modifier_ and accept the dialog, while renommer() and supprimer() edit the player's
 * problems, then rebuild the list.
 */
#include "dialogs/problemes.h"

#include "dialogs/commun.h"
#include "dialogs/langue.h"
#include "dialogs/saisie_nom.h"
#include "dialogs/textes_problemes.h"
#include "game/grille.h"
#include "resources/ressources.h"
#include "storage/statistiques.h"
#include "widgets/garde.h"
#include "widgets/labelcliquable.h"
#include "widgets/polices.h"

#include <QInputDialog>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>

namespace trelmo {

namespace {

// Fills the template's %1 with a.
QString arg(const std::string& modele, const QString& a)
{
    return QString::fromStdString(modele).arg(a);
}

QString nom_trou(int trou)
{
    return QString::fromStdString(nom_du_trou(trou));
}

// Compares only the first and last problems of a series; a series is never empty, as remplir()
// creates it with its first member.
bool un_seul_depart(const std::vector<const Probleme*>& serie)
{
    return serie.front()->depart == serie.back()->depart;
}

// ------------------------------------------------------------- the list

enum RoleSup { RoleNiveau = TProblemes::RoleResolu + 1, RoleBilles, RoleCible, RoleDetail, RoleEtat };

// Draws each list row: a 30-pixel title row for a board, or a 64-pixel row with a 56-pixel board
// thumbnail, a tick when solved and three lines of text, all read from the item's roles.
class DelegueLigne : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Copied in by setApparence() so the thumbnails follow the board's look.
    Apparence apparence;

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // A title row is 30 pixels high; any other row is 64, the 56-pixel thumbnail plus 4 pixels
        // above and below.
        return {o.rect.width(), i.data(TProblemes::RoleGenre).toInt() == TProblemes::Titre ? 30 : 64};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = o.rect;
        // A title row gets its text and a rule underneath it, then returns; restore() runs before
        // that return so the painter's state does not leak to the next row.
        if (i.data(TProblemes::RoleGenre).toInt() == TProblemes::Titre) {
            p->setFont(police_verdana(13, true));
            p->setPen(QColor(122, 59, 12));
            p->drawText(r.adjusted(8, 6, -6, -4), Qt::AlignLeft | Qt::AlignVCenter, i.data(Qt::DisplayRole).toString());
            p->setPen(QPen(QColor(217, 160, 102), 2));
            p->drawLine(r.left() + 8, r.bottom() - 1, r.right() - 8, r.bottom() - 1);
            p->restore();
            return;
        }
        const bool choisie = o.state & QStyle::State_Selected;
        if (choisie) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0.0, QColor(255, 244, 214));
            g.setColorAt(1.0, QColor(243, 214, 150));
            p->setPen(QPen(QColor(200, 150, 80), 1));
            p->setBrush(g);
            p->drawRoundedRect(QRectF(r).adjusted(3.5, 1.5, -3.5, -1.5), 7, 7);
            // With focus, a dotted frame is drawn 2 pixels inside the selection's rounded frame.
            if (o.state & QStyle::State_HasFocus) {
                p->setPen(QPen(kBleuCurseur, 1, Qt::DotLine));
                p->setBrush(Qt::NoBrush);
                p->drawRoundedRect(QRectF(r).adjusted(5.5, 3.5, -5.5, -3.5), 5, 5);
            }
        }
        const QRectF vignette(r.left() + 8, r.top() + 4, 56, 56);
        const int32_t niveau = i.data(RoleNiveau).toInt();
        // For a series RoleCible is 0, so its thumbnail shows no target.
        dessiner_plateau(*p, GeometriePlateau(niveau, vignette), i.data(RoleBilles).toULongLong(),
                         i.data(RoleCible).toInt(), apparence);
        const bool resolu = i.data(TProblemes::RoleResolu).toBool();
        if (resolu)
            coche_resolu(*p, vignette.topRight() + QPointF(-4, 5), 7);

        // The text column starts 74 pixels in (8 margin, 56 thumbnail, 10 gap) and ends 6 pixels
        // short of the right edge.
        const int x = r.left() + 74;
        const int w = r.right() - x - 6;
        const QString nom = i.data(Qt::DisplayRole).toString();
        p->setPen(QColor(32, 32, 32));
        p->setFont(police_ajustee(police_arial(15, true), nom, w));
        p->drawText(QRect(x, r.top() + 6, w, 20), Qt::AlignLeft | Qt::AlignVCenter, nom);
        // Draws one 16-pixel line of text at offset haut from the row's top; the detail line sits
        // at 26 and the state line at 42, under the 20-pixel name line at 6.
        auto ligne = [&](int haut, const QString& texte, const QColor& couleur) {
            p->setFont(police_ajustee(police_arial(12), texte, w));
            p->setPen(couleur);
            p->drawText(QRect(x, r.top() + haut, w, 16), Qt::AlignLeft | Qt::AlignVCenter, texte);
        };
        ligne(26, i.data(RoleDetail).toString(), QColor(80, 80, 80));
        ligne(42, i.data(RoleEtat).toString(), resolu ? kVertResolu.darker(120) : QColor(128, 128, 128));
        p->restore();
    }
};

} // namespace

// ------------------------------------------------------------- the player's problems

Probleme comme_probleme(const MonProbleme& m)
{
    // Makes a player's problem playable like a catalogue one. The prefixed id lets est_des_miens()
    // and nom_probleme() tell it apart. The level is clamped into 1..3, so 0 gives 1 and 7 gives
    // 3. The marbles are masked to that board's holes, so stray bits are dropped. The empty group
    // makes it a single row.
    Probleme p;
    p.id = MesProblemes::kPrefixe + m.id;
    p.niveau = std::clamp(m.niveau, 1, 3);
    p.noms = {m.nom, m.nom, m.nom};
    p.billes = m.billes & trous_du_niveau(p.niveau);
    p.cible = m.cible;
    return p;
}

bool est_des_miens(const Probleme& p)
{
    return p.id.rfind(MesProblemes::kPrefixe, 0) == 0;
}

// ------------------------------------------------------------- the dialog

TProblemes::TProblemes(int32_t langue, const Statistiques& stats, QWidget* parent, MesProblemes* miens)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      langue_(langue), stats_(stats), mes_(miens)
{
    // The window is 640 by 460: a 436-pixel panel holding the list and the board, and a 24-pixel
    // button bar under it.
    const TextesProblemes& t = textes_problemes(langue);
    setObjectName(QStringLiteral("problemes"));
    setWindowTitle(QString::fromStdString(t.titre));
    setFixedSize(640, 460);
    setModal(true);

    QWidget* panneau = panneau_uni(this, QRect(0, 0, 640, 436), QColor(kGrisPanneau));
    auto* titre = label_ombre(panneau, QRect(8, 6, 624, 32), police_verdana(24, true), QColor(0xFF, 0x00, 0x00));
    titre->setText(QString::fromStdString(t.titre).toUpper());

    liste = new QListWidget(panneau);
    liste->setObjectName(QStringLiteral("liste"));
    liste->setGeometry(10, 44, 300, 384);
    liste->setAccessibleName(QString::fromStdString(t.nom_liste));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setItemDelegate(new DelegueLigne(liste));
    QPalette pal = liste->palette();
    pal.setColor(QPalette::Base, QColor(250, 246, 236));
    liste->setPalette(pal);
    // The dialog filters the list's keys: Return and Enter, and F2 and Delete on the player's rows
    // (see eventFilter()).
    liste->installEventFilter(this);

    plateau = new TPlateauChoix(langue, panneau);
    plateau->setGeometry(322, 40, 308, 308);
    // The board keeps a pointer to resolus_, which marquer() refills, so it sees solved problems
    // without being told again.
    plateau->setResolus(&resolus_);

    nom = label_ombre(panneau, QRect(322, 352, 308, 26), police_arial(18, true), QColor(0x00, 0x00, 0xFF));
    nom->setObjectName(QStringLiteral("nom"));
    auto ligne = [&](int haut, const QString& objet) {
        auto* l = new QLabel(panneau);
        l->setObjectName(objet);
        l->setGeometry(322, haut, 308, 20);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        l->setTextFormat(Qt::PlainText);
        l->setFont(police_arial(13));
        return l;
    };
    detail = ligne(382, QStringLiteral("detail"));
    etat = ligne(404, QStringLiteral("etat"));

    auto* barre = new TPanneauDegrade(true, this);
    barre->setGeometry(0, 436, 640, 24);
    auto* releve = new TPanneauDegrade(false, barre);
    releve->setGeometry(0, 0, 420, 24);
    auto bouton = [&](int gauche, const std::string& texte, const QString& objet) {
        auto* b = new TBoutonArrondi(barre);
        b->setObjectName(objet);
        b->setGeometry(gauche, 0, 110, 24);
        b->setText(QString::fromStdString(texte));
        b->setFont(police_arial(12, true));
        b->setCouleurTexte(Qt::black);
        b->setCouleurOmbre(Qt::white);
        b->setRelief(TBoutonArrondi::Relief::Ombre);
        b->setCursor(curseur(curseur_tophand_id));
        return b;
    };
    annuler = bouton(420, t.annuler, QStringLiteral("annuler"));
    jouer = bouton(530, t.jouer, QStringLiteral("jouer"));
    jouer->setImagePourEcran([](qreal r) { return bille_verte(r); });
    connect(annuler, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(jouer, &QAbstractButton::clicked, this, &TProblemes::lancer);
    setTabOrder(liste, plateau);
    setTabOrder(plateau, jouer);
    setTabOrder(jouer, annuler);
    // The player's problems: opened in the editor, renamed, deleted.
    bouton_modifier = bouton(0, texte(langue, "plus.groupe_modifier").toStdString(), QStringLiteral("modifier"));
    bouton_renommer = bouton(110, texte(langue, "plus.renommer").toStdString(), QStringLiteral("renommer"));
    bouton_supprimer = bouton(220, texte(langue, "plus.supprimer").toStdString(), QStringLiteral("supprimer"));
    // Shown only while a row of the player's problems is current; ligne_courante() switches them.
    for (TBoutonArrondi* b : {bouton_modifier, bouton_renommer, bouton_supprimer})
        b->hide();
    bouton_renommer->setAccessibleDescription(texte(langue, "plus.groupe_touches"));
    bouton_supprimer->setAccessibleDescription(texte(langue, "plus.groupe_touches"));
    connect(bouton_modifier, &QAbstractButton::clicked, this, [this] {
        if (!courant_ || !est_des_miens(*courant_))
            return;
        // Same as lancer(), but with modifier_ set, so whoever opened the dialog can tell an
        // open-in-editor choice from a play choice.
        choisi_ = courant_;
        modifier_ = true;
        accept();
    });
    connect(bouton_renommer, &QAbstractButton::clicked, this, [this] { garde([this] { renommer(); }); });
    connect(bouton_supprimer, &QAbstractButton::clicked, this, [this] { garde([this] { supprimer(); }); });
    setTabOrder(annuler, bouton_modifier);
    setTabOrder(bouton_modifier, bouton_renommer);
    setTabOrder(bouton_renommer, bouton_supprimer);
    // Held as members, so renommer() and supprimer() ask only through them. A cancelled dialog
    // gives an empty name, which renommer() treats as "no change"; the name is trimmed of
    // surrounding spaces.
    demander_nom = [this](const QString& ancien) {
        bool ok = false;
        const QString n = QInputDialog::getText(this, texte(langue_, "plus.renommer"), texte(langue_, "plus.editeur_nom"),
                                                QLineEdit::Normal, ancien, &ok);
        return ok ? n.trimmed() : QString();
    };
    confirmer = [this](const QString& question) {
        return QMessageBox::question(this, texte(langue_, "plus.mes_problemes"), question) == QMessageBox::Yes;
    };

    connect(liste, &QListWidget::currentRowChanged, this, &TProblemes::ligne_courante);
    connect(liste, &QListWidget::itemDoubleClicked, this, [this] {
        if (courant_)
            lancer();
    });
    annonce = new TAnnonce(this);
    // Whatever the board shows or chooses, the labels and the Play button are refreshed by
    // actualiser().
    connect(plateau, &TPlateauChoix::changement, this, &TProblemes::actualiser);
    connect(plateau, &TPlateauChoix::valide, this, &TProblemes::lancer);
    remplir();
    // Row 0 is always the first board's title, which cannot be selected, so row 1 is the first
    // entry listed after it.
    liste->setCurrentRow(1);
}

void TProblemes::setApparence(const Apparence& a)
{
    apparence_ = a;
    // The cast holds because the constructor installed a DelegueLigne on this list.
    static_cast<DelegueLigne*>(liste->itemDelegate())->apparence = a;
    liste->viewport()->update();
    plateau->setApparence(a);
}

void TProblemes::remplir()
{
    const TextesProblemes& t = textes_problemes(langue_);
    const std::vector<Probleme>& tous = catalogue();
    // series_ and miens_ are rebuilt from scratch, so any pointer into miens_ held elsewhere is
    // invalid after this call.
    series_.clear();
    liste->clear();
    for (int32_t niveau = 1; niveau <= 3; ++niveau) {
        auto* titre = new QListWidgetItem(QString::fromStdString(t.plateaux[niveau - 1]), liste);
        titre->setData(RoleGenre, Titre);
        titre->setFlags(Qt::NoItemFlags);
        // Per board: the first problem of a group creates its series and its row. Later members of
        // that group only join the series, so a series of five problems is one row. A group name
        // met on another board starts a separate series.
        std::map<std::string, std::size_t> groupes;
        for (std::size_t i = 0; i < tous.size(); ++i) {
            const Probleme& p = tous[i];
            if (p.niveau != niveau)
                continue;
            if (!p.groupe.empty()) {
                const auto [place, nouveau] = groupes.try_emplace(p.groupe, series_.size());
                if (nouveau)
                    series_.emplace_back();
                series_[place->second].push_back(&p);
                if (!nouveau)
                    continue;
            }
            auto* item = new QListWidgetItem(liste);
            item->setData(RoleGenre, p.groupe.empty() ? UnProbleme : UneSerie);
            // RoleIndex holds the catalogue index for a single problem and the series_ index for a
            // series; du_rang() and ligne_courante() read it by RoleGenre.
            item->setData(RoleIndex, static_cast<int>(p.groupe.empty() ? i : groupes[p.groupe]));
            item->setData(RoleNiveau, p.niveau);
            item->setData(RoleBilles, QVariant::fromValue<qulonglong>(p.billes));
            item->setData(RoleCible, p.groupe.empty() ? p.cible : 0);
        }
    }
    // The player's own, after the catalogue's: nothing at all while there are none.
    miens_.clear();
    if (mes_)
        for (const MonProbleme& m : mes_->liste())
            miens_.push_back(comme_probleme(m));
    if (!miens_.empty()) {
        auto* titre = new QListWidgetItem(texte(langue_, "plus.mes_problemes"), liste);
        titre->setData(RoleGenre, Titre);
        titre->setFlags(Qt::NoItemFlags);
    }
    for (std::size_t i = 0; i < miens_.size(); ++i) {
        const Probleme& p = miens_[i];
        auto* item = new QListWidgetItem(liste);
        item->setData(RoleGenre, UnDesMiens);
        item->setData(RoleIndex, static_cast<int>(i));
        item->setData(RoleNiveau, p.niveau);
        item->setData(RoleBilles, QVariant::fromValue<qulonglong>(p.billes));
        item->setData(RoleCible, p.cible);
    }
    // Rows get their names and texts only here, so marquer() must follow every rebuild.
    marquer();
}

const Probleme* TProblemes::du_rang(const QListWidgetItem* item) const
{
    if (!item)
        return nullptr;
    // Titles and series return null; a player's index is bounds-checked against the current
    // miens_.
    const auto index = static_cast<std::size_t>(item->data(RoleIndex).toInt());
    switch (item->data(RoleGenre).toInt()) {
    case UnProbleme: return &catalogue()[index];
    case UnDesMiens: return index < miens_.size() ? &miens_[index] : nullptr;
    default: return nullptr;
    }
}

void TProblemes::marquer()
{
    const TextesProblemes& t = textes_problemes(langue_);
    // Statistics keys are cle_probleme(id), so the prefix that cle_probleme("") gives is stripped
    // to keep the bare id of each problem won at least once.
    const std::string prefixe = cle_probleme("");
    resolus_.clear();
    for (const auto& [cle, s] : stats_.tout())
        if (s.gagnees > 0 && cle.rfind(prefixe, 0) == 0)
            resolus_.insert(cle.substr(prefixe.size()));

    for (int row = 0; row < liste->count(); ++row) {
        QListWidgetItem* item = liste->item(row);
        const int genre = item->data(RoleGenre).toInt();
        if (genre == Titre)
            continue;
        const int index = item->data(RoleIndex).toInt();
        QString nom_ligne, detail_ligne, etat_ligne;
        bool resolu = false;
        if (genre != UneSerie) {
            const Probleme& p = *du_rang(item);
            nom_ligne = nom_probleme(p, langue_);
            detail_ligne = texte_n(langue_, "problemes.billes", nb_billes(p)).arg(nb_billes(p)) + texte(langue_, "problemes.separateur")
                + (p.cible ? arg(t.finir_en, nom_trou(p.cible)) : QString::fromStdString(t.finir_partout));
            const StatsJeu s = stats_.stats(cle_probleme(p.id));
            resolu = s.gagnees > 0;
            // A win with no recorded time (a negative best time) still marks the row solved, for
            // the tick, but shows the not-solved text.
            etat_ligne = resolu && s.meilleur_temps >= 0 ? arg(t.resolu, QString::fromStdString(duree(s.meilleur_temps)))
                                                         : QString::fromStdString(t.pas_resolu);
        } else {
            const auto& serie = series_[static_cast<std::size_t>(index)];
            // Counts the series' members won at least once, using resolus_ filled above; the row
            // counts as solved only when every member is.
            const auto n = std::count_if(serie.begin(), serie.end(), [&](const Probleme* p) { return resolus_.count(p->id) > 0; });
            nom_ligne = nom_groupe(*serie.front(), langue_);
            detail_ligne = texte_n(langue_, "problemes.serie", static_cast<int>(serie.size())).arg(QString::number(serie.size()), QString::number(n));
            resolu = n == static_cast<long>(serie.size());
            etat_ligne = QString::fromStdString(un_seul_depart(serie) ? t.choisir_cible : t.choisir_depart);
        }
        item->setData(Qt::DisplayRole, nom_ligne);
        item->setData(RoleDetail, detail_ligne);
        item->setData(RoleEtat, etat_ligne);
        item->setData(RoleResolu, resolu);
        // Screen readers get the three lines of the row as one text, joined by commas.
        item->setData(Qt::AccessibleTextRole, QStringList{nom_ligne, detail_ligne, etat_ligne}.join(QStringLiteral(", ")));
    }
}

void TProblemes::ligne_courante()
{
    QListWidgetItem* item = liste->currentItem();
    // With no current row, the three buttons are hidden and nothing is shown on the board.
    const bool mien = item && item->data(RoleGenre).toInt() == UnDesMiens;
    for (TBoutonArrondi* b : {bouton_modifier, bouton_renommer, bouton_supprimer})
        b->setVisible(mien);
    if (!item)
        return;
    const int index = item->data(RoleIndex).toInt();
    switch (item->data(RoleGenre).toInt()) {
    case UnProbleme:
    case UnDesMiens: plateau->montrer(du_rang(item)); break;
    // A series goes to the board as a choice, start hole then target, rather than as a problem.
    case UneSerie: plateau->choisir(series_[static_cast<std::size_t>(index)]); break;
    default: break;
    }
}

bool TProblemes::montrer_miens()
{
    if (miens_.empty())
        return false;
    choisir_rang(0);
    return true;
}

void TProblemes::choisir_rang(int mien)
{
    int premier = -1;
    for (int row = 0; row < liste->count() && premier < 0; ++row)
        if (liste->item(row)->data(RoleGenre).toInt() == UnDesMiens)
            premier = row;
    // With no player's problems left (after the last one is deleted), the first catalogue row is
    // selected instead; this check also keeps clamp() from getting an upper bound of -1.
    if (premier < 0) {
        liste->setCurrentRow(1);
        return;
    }
    // The rank is clamped to the last one: with three problems, deleting rank 2 leaves two, and
    // clamp(2, 0, 1) selects the new last one.
    liste->setCurrentRow(premier + std::clamp(mien, 0, static_cast<int>(miens_.size()) - 1));
    liste->scrollToItem(liste->currentItem());
}

void TProblemes::ecrit(int err)
{
    // A failed write is told only when avertir is set; otherwise it passes silently.
    if (err != 0 && avertir)
        avertir(texte(langue_, "plus.mes_problemes_ecriture").arg(QString::fromStdString(mes_->chemin())));
}

void TProblemes::renommer()
{
    const QListWidgetItem* item = liste->currentItem();
    if (!mes_ || !item || item->data(RoleGenre).toInt() != UnDesMiens)
        return;
    const int rang = item->data(RoleIndex).toInt();
    // The store knows the id without the prefix comme_probleme() added; a problem no longer in the
    // store is left alone.
    const std::string id = miens_[static_cast<std::size_t>(rang)].id.substr(std::string_view(MesProblemes::kPrefixe).size());
    const MonProbleme* m = mes_->trouver(id);
    if (!m)
        return;
    const QString nom_choisi = demander_nom(QString::fromStdString(m->nom));
    // An empty name (cancel or blanks only) or the same name changes nothing.
    if (nom_choisi.isEmpty() || nom_choisi.toStdString() == m->nom)
        return;
    // The board lets go of the old list before it is made again.
    plateau->montrer(nullptr);
    ecrit(mes_->renommer(id, nom_choisi.toStdString()));
    remplir();
    // The same rank is selected again, clamped if the list got shorter.
    choisir_rang(rang);
}

void TProblemes::supprimer()
{
    const QListWidgetItem* item = liste->currentItem();
    if (!mes_ || !item || item->data(RoleGenre).toInt() != UnDesMiens)
        return;
    const int rang = item->data(RoleIndex).toInt();
    const std::string id = miens_[static_cast<std::size_t>(rang)].id.substr(std::string_view(MesProblemes::kPrefixe).size());
    const MonProbleme* m = mes_->trouver(id);
    if (!m || !confirmer(texte(langue_, "plus.supprimer_question").arg(QString::fromStdString(m->nom))))
        return;
    // As in renommer(): remplir() rebuilds miens_, so the board must not keep a pointer into it.
    plateau->montrer(nullptr);
    ecrit(mes_->supprimer(id));
    remplir();
    choisir_rang(rang);
    // The list takes focus back, as the button that had it is hidden when no player's row stays
    // current.
    liste->setFocus(Qt::OtherFocusReason);
}

void TProblemes::actualiser()
{
    const TextesProblemes& t = textes_problemes(langue_);
    // Null while no problem is chosen, including while a series still waits for its start or its
    // target.
    courant_ = plateau->choisi();
    if (courant_) {
        nom->setText(nom_probleme(*courant_, langue_));
        detail->setText(texte_n(langue_, "problemes.billes", nb_billes(*courant_)).arg(nb_billes(*courant_)) + texte(langue_, "problemes.separateur")
                        + (courant_->cible ? arg(t.finir_en, nom_trou(courant_->cible))
                                           : QString::fromStdString(t.finir_partout)));
        const StatsJeu s = stats_.stats(cle_probleme(courant_->id));
        etat->setText(s.gagnees > 0 && s.meilleur_temps >= 0 ? arg(t.resolu, QString::fromStdString(duree(s.meilleur_temps)))
                                                             : QString::fromStdString(t.pas_resolu));
    } else if (plateau->en_choix()) {
        const QListWidgetItem* item = liste->currentItem();
        nom->setText(item ? item->text() : QString());
        if (plateau->depart() == 0) {
            detail->setText(QString::fromStdString(t.choisir_depart));
            QStringList images;
            // Names the holes that the board's symmetries other than identity (s = 1 to 7) map the
            // cursor hole to, leaving out the cursor hole itself and any name already listed.
            for (int s = 1; s < 8; ++s) {
                const QString n = nom_trou(symetrique(s, plateau->curseur()));
                if (symetrique(s, plateau->curseur()) != plateau->curseur() && !images.contains(n))
                    images << n;
            }
            etat->setText(images.isEmpty() ? QString() : arg(t.symetriques, images.join(QStringLiteral(", "))));
        } else {
            detail->setText(QString::fromStdString(t.choisir_cible));
            // A series with a single start has no other start to go back to.
            const QListWidgetItem* ligne = liste->currentItem();
            // In this branch the current row is a series, so its RoleIndex is a series_ index.
            const bool seul = ligne && un_seul_depart(series_[static_cast<std::size_t>(ligne->data(RoleIndex).toInt())]);
            etat->setText(seul ? QString() : QString::fromStdString(t.autre_depart));
        }
    }
    // A change of the description alone is not spoken: each move and each
    // choice on the board is told as it is made.
    if (plateau->hasFocus() && plateau->en_choix() && !plateau->accessibleDescription().isEmpty()) {
        QStringList dit{plateau->accessibleDescription()};
        if (courant_)
            dit << nom->text() << detail->text();
        else
            dit << detail->text();
        const QString texte = dit.join(QStringLiteral(". "));
        // Saying only what differs from the last announcement keeps a repeated refresh silent.
        if (texte != annonce->derniere())
            annonce->annoncer(texte);
    }
    nom->setFont(police_ajustee(police_arial(18, true), nom->text(), nom->width() - 4));
    etat->setFont(police_ajustee(police_arial(13), etat->text(), etat->width() - 4));
    // Play works only with a chosen problem; the greyed text shows that it is disabled.
    jouer->setEnabled(courant_ != nullptr);
    jouer->setCouleurTexte(courant_ ? QColor(Qt::black) : QColor(150, 150, 150));
}

void TProblemes::lancer()
{
    if (!courant_)
        return;
    choisi_ = courant_;
    modifier_ = false;
    accept();
}

bool TProblemes::eventFilter(QObject* o, QEvent* e)
{
    if (o == liste && e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // While a series waits for holes to be picked, Enter moves focus to the board instead
            // of launching. The key is consumed either way, so the list does not act on it too.
            if (plateau->en_choix() && !courant_)
                plateau->setFocus(Qt::TabFocusReason);
            else
                lancer();
            return true;
        }
        if (touche == Qt::Key_F2 || touche == Qt::Key_Delete) {
            const QListWidgetItem* item = liste->currentItem();
            // F2 and Delete act only on the player's rows; on any other row the key goes on to the
            // list's own handling.
            if (item && item->data(RoleGenre).toInt() == UnDesMiens) {
                garde([&] { touche == Qt::Key_F2 ? renommer() : supprimer(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TProblemes::showEvent(QShowEvent* e)
{
    // The statistics may have changed since the last showing.
    choisi_ = nullptr;
    modifier_ = false;
    // Solved marks, texts and the Play button are worked out again for this showing; a choice left
    // from a previous one is cleared first.
    marquer();
    liste->viewport()->update();
    actualiser();
    centrer_ecran(this);
    QDialog::showEvent(e);
    // Focus is given after the base show, so the list has it once the dialog is on screen.
    liste->setFocus(Qt::OtherFocusReason);
}

void TProblemes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The dialog's own background; the panel and the bar cover most of it.
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace trelmo
