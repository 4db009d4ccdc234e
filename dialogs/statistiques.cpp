/*
 * Shows the player's statistics in a fixed-size dialog. TOnglets paints its own tabs, and
 * TGraphiqueResultats draws one bar per count of marbles left. TStatistiques builds every label,
 * the chart and the per-problem tree once in its constructor. Each change of tab then goes through
 * montrer_page, which refills the figures, chooses which of them to show and in what order, places
 * them, feeds the chart and the tree, and hands the reading lines to chiffres. On the Problemes
 * page the statistics of every catalogue problem and of the player's own are summed into a single
 * StatsJeu.
 */
#include "dialogs/statistiques.h"

#include "dialogs/commun.h"
#include "dialogs/langue.h"
#include "dialogs/problemes.h"
#include "dialogs/saisie_nom.h"
#include "dialogs/textes_problemes.h"
#include "game/problemes.h"
#include "resources/ressources.h"
#include "widgets/labelcliquable.h"
#include "widgets/polices.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace trelmo {

namespace {

// Ink for ordinary text; the brown is used for the current tab's text and the chart's title.
const QColor kEncre(40, 40, 40);
const QColor kBrun(122, 59, 12);

} // namespace

// ----------------------------------------------------------------- tabs

TOnglets::TOnglets(QWidget* parent) : QTabBar(parent)
{
    // paintEvent draws the tabs and no base line, and setExpanding lets the tabs stretch to share
    // the bar's full width.
    setDrawBase(false);
    setExpanding(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(curseur(curseur_tophand_id));
}

// The text's advance plus 28 px of padding, 28 px high; a 60 px label asks for 88×28, and
// expanding may widen it.
QSize TOnglets::tabSizeHint(int index) const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(tabText(index)) + 28, 28};
}

// Remembers whether raison_clavier accepts the reason focus arrived for, so that paintEvent draws
// the dotted ring only in that case.
void TOnglets::focusInEvent(QFocusEvent* e)
{
    focus_clavier_ = raison_clavier(e->reason());
    QTabBar::focusInEvent(e);
    update();
}

void TOnglets::focusOutEvent(QFocusEvent* e)
{
    // Cleared on leaving so the ring disappears at the repaint below.
    focus_clavier_ = false;
    QTabBar::focusOutEvent(e);
    update();
}

// Each tab is a path with rounded top corners of radius 8 and an open bottom; drawPath fills it as
// if closed.
void TOnglets::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count(); ++i) {
        const bool courant = i == currentIndex();
        // The current tab starts 0.5 px from the top and the others 3.5 px, so the current one
        // stands 3 px taller.
        const QRectF r = QRectF(tabRect(i)).adjusted(1.5, courant ? 0.5 : 3.5, -1.5, 1);
        QPainterPath forme;
        const qreal rayon = 8;
        forme.moveTo(r.bottomLeft());
        forme.lineTo(r.left(), r.top() + rayon);
        forme.quadTo(r.topLeft(), QPointF(r.left() + rayon, r.top()));
        forme.lineTo(r.right() - rayon, r.top());
        forme.quadTo(r.topRight(), QPointF(r.right(), r.top() + rayon));
        forme.lineTo(r.bottomRight());
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, Qt::white);
        g.setColorAt(1.0, courant ? QColor(250, 246, 236) : QColor(kGrisDegrade));
        p.setBrush(g);
        p.setPen(QPen(courant ? QColor(200, 150, 80) : QColor(0x80, 0x80, 0x80), 1));
        p.drawPath(forme);
        // The font police_ajustee gives for this text in the tab's width less 8 px.
        p.setFont(police_ajustee(font(), tabText(i), static_cast<int>(r.width()) - 8));
        // Other tabs' text is lowered 2 px to follow their lower top; the current one gets a white
        // copy offset by (1,1) as a highlight.
        const QRect texte = r.toRect().adjusted(0, courant ? 0 : 2, 0, 0);
        if (courant) {
            p.setPen(Qt::white);
            p.drawText(texte.translated(1, 1), Qt::AlignCenter, tabText(i));
        }
        p.setPen(courant ? kBrun : kEncre);
        p.drawText(texte, Qt::AlignCenter, tabText(i));
        // The ring needs all three: the current tab, the bar having focus, and focus that came
        // from the keyboard.
        if (courant && hasFocus() && focus_clavier_) {
            p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(4, 4, -4, -3), 5, 5);
        }
    }
}

// ---------------------------------------------------------------- chart

TGraphiqueResultats::TGraphiqueResultats(int32_t langue, QWidget* parent) : QWidget(parent), langue_(langue)
{
    setObjectName(QStringLiteral("graphique"));
    setAccessibleName(QString::fromStdString(textes_problemes(langue).graphique));
}

// The accessible description lists one phrase per entry of the map, choosing the plural form by
// the number of games and joining the phrases with "; ". An empty map gives the graphique_vide
// text instead.
void TGraphiqueResultats::setResultats(const std::map<int, int>& resultats)
{
    resultats_ = resultats;
    const TextesProblemes& t = textes_problemes(langue_);
    QStringList barres;
    for (const auto& [billes, parties] : resultats_)
        barres << texte_n(langue_, "problemes.graphique_barre", parties).arg(billes).arg(parties);
    setAccessibleDescription(barres.isEmpty() ? QString::fromStdString(t.graphique_vide)
                                              : barres.join(QStringLiteral("; ")));
    update();
}

void TGraphiqueResultats::paintEvent(QPaintEvent*)
{
    const TextesProblemes& t = textes_problemes(langue_);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(police_arial(13, true));
    p.setPen(kBrun);
    p.drawText(QRect(0, 0, width(), 20), Qt::AlignCenter, QString::fromStdString(t.graphique));

    // The title takes the top 20 px; the zone leaves 28 px at the left, 8 at the right and 26
    // below for the marble numbers.
    const QRectF zone(28, 30, width() - 36, height() - 56);
    if (resultats_.empty()) {
        p.setFont(police_arial(13));
        p.setPen(QColor(128, 128, 128));
        p.drawText(zone, Qt::AlignCenter, QString::fromStdString(t.graphique_vide));
        return;
    }
    // One bar per count of marbles from 1 to the highest seen (at least 6),
    // so that gaps show too.
    const int dernier = std::max(6, resultats_.rbegin()->first);
    // Starts at 1 unless a result of 0 marbles or fewer exists. For {1:3, 4:2} the slots run 1..6,
    // nb is 6, and each slot is a sixth of the zone.
    const int premier = std::min(1, resultats_.begin()->first);
    // Starting at 1 keeps the division below from ever being by zero.
    int plus_haut = 1;
    for (const auto& [billes, parties] : resultats_)
        plus_haut = std::max(plus_haut, parties);
    const int nb = dernier - premier + 1;
    const qreal largeur = zone.width() / nb;

    p.setPen(QPen(QColor(160, 150, 130), 1));
    p.drawLine(zone.bottomLeft(), zone.bottomRight());
    // Labels are 55% of the slot's width, kept between 8 and 12 points.
    p.setFont(police_arial(std::clamp(static_cast<int>(largeur * 0.55), 8, 12)));
    for (int billes = premier; billes <= dernier; ++billes) {
        const auto trouve = resultats_.find(billes);
        const int parties = trouve == resultats_.end() ? 0 : trouve->second;
        const qreal x = zone.left() + (billes - premier) * largeur;
        // The tallest bar reaches zone.height() − 16, which leaves 16 px for its count above it.
        // With plus_haut 4, a count of 2 gives half that height.
        const qreal h = (zone.height() - 16) * parties / plus_haut;
        // The bar fills the middle 64% of its slot, with 18% of the slot on each side.
        const QRectF barre(x + largeur * 0.18, zone.bottom() - h, largeur * 0.64, h);
        if (parties > 0) {
            // The wins in gold, the other results in the wood of the board.
            QLinearGradient g(barre.topLeft(), barre.topRight());
            const QColor c = billes == 1 ? QColor(236, 180, 40) : QColor(200, 118, 52);
            g.setColorAt(0.0, c.lighter(125));
            g.setColorAt(0.6, c);
            g.setColorAt(1.0, c.darker(140));
            p.setPen(QPen(c.darker(170), 1));
            p.setBrush(g);
            p.drawRoundedRect(barre, 2, 2);
            p.setPen(kEncre);
            p.drawText(QRectF(x, barre.top() - 16, largeur, 15), Qt::AlignHCenter | Qt::AlignBottom,
                       QString::number(parties));
        }
        p.setPen(kEncre);
        // Every slot is numbered under the axis, even one with no games, so the gaps can be read.
        p.drawText(QRectF(x, zone.bottom() + 2, largeur, 16), Qt::AlignHCenter | Qt::AlignTop, QString::number(billes));
    }
}

// --------------------------------------------------------------- window

TStatistiques::TStatistiques(int32_t langue, const Statistiques& stats, QWidget* parent, const MesProblemes* miens)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      langue_(langue), stats_(stats)
{
    if (miens)
        for (const MonProbleme& m : miens->liste())
            miens_.push_back(comme_probleme(m));
    for (const Probleme& p : catalogue())
        problemes_.push_back(&p);
    for (const Probleme& p : miens_)
        problemes_.push_back(&p);
    const TextesProblemes& t = textes_problemes(langue);
    setObjectName(QStringLiteral("statistiques"));
    setWindowTitle(QString::fromStdString(t.stats_titre));
    setFixedSize(560, 430);
    setModal(true);

    QWidget* panneau = panneau_uni(this, QRect(0, 0, 560, 406), QColor(kGrisPanneau));
    auto* titre = label_ombre(panneau, QRect(8, 6, 544, 32), police_verdana(24, true), QColor(0xFF, 0x00, 0x00));
    titre->setText(QString::fromStdString(t.stats_titre).toUpper());

    onglets = new TOnglets(panneau);
    onglets->setObjectName(QStringLiteral("onglets"));
    onglets->setFont(police_verdana(12, true));
    onglets->setAccessibleName(QString::fromStdString(t.nom_onglets));
    for (const std::string& o : t.onglets)
        onglets->addTab(QString::fromStdString(o));
    onglets->setGeometry(10, 42, 540, 28);

    QWidget* page = panneau_uni(panneau, QRect(10, 70, 540, 326), QColor(250, 246, 236));
    const std::string* libelles[NbChiffres] = {&t.commencees, &t.terminees, &t.gagnees, &t.moins_de_billes,
                                               &t.meilleur_temps, &t.moyenne, &t.serie_en_cours,
                                               &t.meilleure_serie, &t.indices, &t.resolus};
    for (std::size_t i = 0; i < NbChiffres; ++i) {
        noms[i] = new QLabel(QString::fromStdString(*libelles[i]), page);
        noms[i]->setFont(police_arial(14));
        noms[i]->setTextFormat(Qt::PlainText);
        valeurs[i] = new QLabel(page);
        valeurs[i]->setObjectName(QStringLiteral("valeur%1").arg(i));
        valeurs[i]->setFont(police_arial(14, true));
        valeurs[i]->setTextFormat(Qt::PlainText);
        valeurs[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* l : {noms[i], valeurs[i]}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, kEncre);
            l->setPalette(pal);
        }
    }
    graphique = new TGraphiqueResultats(langue, page);
    graphique->setGeometry(266, 14, 266, 300);

    chiffres = new TListeLue(page);
    chiffres->setObjectName(QStringLiteral("chiffres"));
    chiffres->setGeometry(page->rect());
    par_probleme = new QTreeWidget(page);
    par_probleme->setObjectName(QStringLiteral("par_probleme"));
    par_probleme->setGeometry(14, 246, 518, 74);
    par_probleme->setAccessibleName(QString::fromStdString(t.nom_par_probleme));
    par_probleme->setRootIsDecorated(false);
    par_probleme->setUniformRowHeights(true);
    par_probleme->setFrameShape(QFrame::NoFrame);
    par_probleme->setFont(police_arial(12));
    par_probleme->setCursor(Qt::ArrowCursor);
    {
        QStringList entetes;
        for (const std::string& e : t.par_probleme)
            entetes << QString::fromStdString(e);
        par_probleme->setHeaderLabels(entetes);
        par_probleme->header()->setFont(police_arial(12, true));
        // Each column fits its contents except the first, the problem's name, which takes whatever
        // width is left.
        par_probleme->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        par_probleme->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        par_probleme->header()->setStretchLastSection(false);
        QPalette pal = par_probleme->palette();
        pal.setColor(QPalette::Base, QColor(250, 246, 236));
        pal.setColor(QPalette::Text, kEncre);
        par_probleme->setPalette(pal);
    }
    // Shown again only by montrer_page, when the Problemes page has at least one played problem.
    par_probleme->hide();

    OkBtn = barre_ok(this, QRect(0, 406, 560, 24), 471, nullptr);
    connect(OkBtn, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(onglets, &QTabBar::currentChanged, this, &TStatistiques::montrer_page);
    setTabOrder(onglets, OkBtn);
    setTabOrder(OkBtn, chiffres);
    setTabOrder(chiffres, par_probleme);
    montrer_page(Anglais);
}

void TStatistiques::montrer_page(int page)
{
    const TextesProblemes& t = textes_problemes(langue_);
    // Changing the index emits currentChanged, which calls back here with the same page, so the
    // page is filled exactly once. When the index already matches, the filling happens directly.
    if (onglets->currentIndex() != page) {
        onglets->setCurrentIndex(page);   // comes back here through currentChanged
        return;
    }
    StatsJeu s;
    int resolus = 0, problemes = 0;
    if (page == Problemes) {
        // The problems together: counts add up, the fewest marbles is the
        // lowest of all, and the results of every problem make one chart.
        for (const Probleme* p : problemes_) {
            ++problemes;
            const StatsJeu u = stats_.stats(cle_probleme(p->id));
            // A problem counts as solved once it has been won at least once.
            resolus += u.gagnees > 0;
            s.commencees += u.commencees;
            s.terminees += u.terminees;
            s.gagnees += u.gagnees;
            s.total_billes += u.total_billes;
            s.indices += u.indices;
            // s.terminees equal to u.terminees means no earlier problem had a finished game, so
            // the first finished one sets the minimum. For example, A (0 finished), then B (2
            // finished, 3 marbles) gives 3, then C (1 finished, 2 marbles) lowers it to 2. The
            // best time and the streaks are not summed and keep their default values.
            if (u.terminees > 0 && (s.terminees == u.terminees || u.moins_de_billes < s.moins_de_billes))
                s.moins_de_billes = u.moins_de_billes;
            for (const auto& [billes, parties] : u.resultats)
                s.resultats[billes] += parties;
        }
    } else {
        // A board tab reads the statistics stored under board number page + 1.
        s = stats_.stats(cle_plateau(page + 1));
    }

    const QString aucun = QString::fromStdString(t.aucun);
    QString moyenne = aucun;
    // The average is shown only when games were finished, with one decimal and the language's
    // decimal sign in place of the dot.
    if (s.terminees > 0) {
        moyenne = QString::number(s.moyenne(), 'f', 1);
        moyenne.replace(QLatin1Char('.'), QLatin1Char(t.decimale));
    }
    const std::array<QString, NbChiffres> textes{
        QString::number(s.commencees),
        QString::number(s.terminees),
        QString::number(s.gagnees),
        s.terminees > 0 ? QString::number(s.moins_de_billes) : aucun,
        s.meilleur_temps >= 0 ? QString::fromStdString(duree(s.meilleur_temps)) : aucun,
        moyenne,
        QString::number(s.serie),
        QString::number(s.meilleure_serie),
        QString::number(s.indices),
        QString::fromStdString(t.sur).arg(resolus).arg(problemes),
    };
    // The Problemes page leaves out the best time and both streaks and puts the solved count
    // first; a board page shows nine figures.
    const std::vector<int> ordre = page == Problemes
        ? std::vector<int>{Resolus, Commencees, Terminees, Gagnees, MoinsDeBilles, Moyenne, Indices}
        : std::vector<int>{Commencees, Terminees, Gagnees, MoinsDeBilles, MeilleurTemps, Moyenne, SerieEnCours,
                           MeilleureSerie, Indices};
    for (std::size_t i = 0; i < NbChiffres; ++i) {
        noms[i]->hide();
        valeurs[i]->hide();
    }
    // Rows start 16 px down and sit 33 px apart; nine rows put the last at 280, ending at 304,
    // inside the page's 326 px.
    int haut = 16;
    for (int c : ordre) {
        const auto i = static_cast<std::size_t>(c);
        valeurs[i]->setText(textes[i]);
        valeurs[i]->setAccessibleName(noms[i]->text() + QStringLiteral(": ") + textes[i]);
        noms[i]->setGeometry(14, haut, 166, 24);
        // The name's font is fitted again to 164 px, since the language and the page can change
        // the text.
        noms[i]->setFont(police_ajustee(police_arial(14), noms[i]->text(), 164));
        valeurs[i]->setGeometry(176, haut, 80, 24);
        noms[i]->show();
        valeurs[i]->show();
        haut += 33;
    }
    graphique->setResultats(s.resultats);

    // The reading lines follow the order on screen, each one covering its name and value together.
    QList<TListeLue::Ligne> lignes;
    for (int c : ordre) {
        const auto i = static_cast<std::size_t>(c);
        lignes.append({valeurs[i]->accessibleName(), noms[i]->geometry().united(valeurs[i]->geometry())});
    }
    chiffres->setAccessibleName(onglets->tabText(page));

    // Each problem played, in the catalogue's order, then the player's own.
    par_probleme->clear();
    if (page == Problemes) {
        const QString modele = QString::fromStdString(t.ligne_probleme);
        for (const Probleme* p : problemes_) {
            const StatsJeu u = stats_.stats(cle_probleme(p->id));
            // A problem that was never started and never asked for a hint gets no row.
            if (u.commencees == 0 && u.indices == 0)
                continue;
            const QString nom = nom_probleme(*p, langue_);
            const QString temps = u.meilleur_temps >= 0 ? QString::fromStdString(duree(u.meilleur_temps)) : aucun;
            const QStringList colonnes{nom, QString::number(u.commencees), QString::number(u.gagnees), temps,
                                       QString::number(u.indices)};
            auto* ligne = new QTreeWidgetItem(par_probleme, colonnes);
            for (int c = 1; c < colonnes.size(); ++c)
                ligne->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // Every problem row shares the tree's whole rectangle, since the line is built from
            // the text only.
            lignes.append({modele.arg(nom, colonnes[1], colonnes[2], temps, colonnes[4]), par_probleme->geometry()});
        }
    }
    const bool problemes_joues = par_probleme->topLevelItemCount() > 0;
    par_probleme->setVisible(problemes_joues);
    // With rows, the chart shrinks to end at 240 so that it stays above the tree, which starts at
    // 246.
    graphique->setGeometry(266, 14, 266, problemes_joues ? 226 : 300);
    chiffres->setLignes(lignes);
}

void TStatistiques::showEvent(QShowEvent* e)
{
    centrer_ecran(this);
    QDialog::showEvent(e);
    // Focus goes to the tabs with a reason other than the keyboard's, so focus_clavier_ follows
    // whatever raison_clavier says about that reason.
    onglets->setFocus(Qt::OtherFocusReason);
}

void TStatistiques::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Grey behind the panels, which is what shows wherever they leave the window uncovered.
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace trelmo
