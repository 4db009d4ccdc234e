// The Problems dialog and the Statistics window, driven from the keyboard
// under the offscreen platform, over statistics filled by hand.
#include "dialogs/langue.h"
#include "dialogs/problemes.h"
#include "dialogs/statistiques.h"
#include "game/grille.h"
#include "game/problemes.h"
#include "game/textes.h"
#include "resources/ressources.h"
#include "storage/mes_problemes.h"
#include "storage/statistiques.h"

#include <QAccessible>
#include <QApplication>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace trelmo;

namespace {

// Clicks the key on whichever widget has the focus at that moment, so each press follows the focus
// as it moves, for example from the list to the board after Return.
void touche(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}

// A count of zero or less presses nothing.
void touches(Qt::Key k, int fois)
{
    for (int i = 0; i < fois; ++i)
        touche(k);
}

// One finished game of `cle`: `billes` left after `secondes`, with `indices` hints.
void partie(Statistiques& s, const std::string& cle, int billes, int secondes, int indices = 0)
{
    // Each game records one jump before its hints and its end.
    s.nouvelle_partie(cle);
    s.saut();
    for (int i = 0; i < indices; ++i)
        s.indice();
    // The game counts as won only when one marble is left. So croix with 3 marbles is recorded as
    // unsolved, and plus with 1 marble in 75 seconds gives the best time 00:01:15.
    s.fin(billes, secondes, billes == 1);
}

// Scans the rows in order and returns the first whose text matches exactly, or -1 when none does.
// Callers check for a result above 0, which rejects both a missing row and row 0.
int ligne(const QListWidget* l, const QString& nom)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == nom)
            return i;
    return -1;
}

} // namespace

class TstDialogues : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot, so the resources are loaded before any dialog is built.
    void initTestCase() { initialiser_ressources(); }

    void problemesAuClavier()
    {
        // Each test gets its own temporary directory, so its statistics file starts empty and is
        // removed when the directory goes out of scope.
        QTemporaryDir dir;
        Statistiques stats(dir.filePath(QStringLiteral("statistiques.json")).toStdString());
        partie(stats, cle_probleme("plus"), 1, 75);
        partie(stats, cle_probleme("croix"), 3, 40);
        partie(stats, cle_probleme("anglais-trou-e5-e5"), 1, 600);

        TProblemes dlg(ANGLAIS, stats);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // The key presses below rely on the list holding the focus once the window is active.
        QCOMPARE(QApplication::focusWidget(), dlg.liste);

        // Solved problems carry their mark and best time; a lost game is no solution.
        const int plus = ligne(dlg.liste, QStringLiteral("The Plus"));
        const int croix = ligne(dlg.liste, QStringLiteral("The Cross"));
        QVERIFY(plus > 0 && croix > 0);
        QVERIFY(dlg.liste->item(plus)->data(TProblemes::RoleResolu).toBool());
        QVERIFY(!dlg.liste->item(croix)->data(TProblemes::RoleResolu).toBool());
        QVERIFY(dlg.liste->item(plus)->data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("00:01:15")));

        // Down skips nothing but headings; Enter plays the problem.
        QCOMPARE(dlg.liste->currentRow(), croix);
        // The list starts on croix, as checked just above. Pressing Down plus - croix times lands
        // on plus only if every row between them is reached one press at a time.
        touches(Qt::Key_Down, plus - croix);
        QCOMPARE(dlg.liste->currentRow(), plus);
        // The status label shows the best time of the selected row.
        QVERIFY(dlg.etat->text().contains(QStringLiteral("00:01:15")));
        touche(Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.choisi(), probleme("plus"));

        // The one-hole series: Enter on its row moves to the board, where the
        // start and then the target are chosen with the arrows.
        dlg.show();
        // The dialog is shown again after it was accepted; waiting for activation puts the focus
        // back before the next keys.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        const int serie = ligne(dlg.liste, QStringLiteral("One empty hole"));
        QVERIFY(serie > 0);
        dlg.liste->setCurrentRow(serie);
        // Play stays disabled on the series row until a start and a target have both been chosen;
        // it is enabled at the later check.
        QVERIFY(!dlg.jouer->isEnabled());
        touche(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dlg.plateau);
        // The board's cursor starts on e5.
        QCOMPARE(dlg.plateau->curseur(), trou_nomme("e5"));
        touche(Qt::Key_Right);
        QCOMPARE(dlg.plateau->curseur(), trou_nomme("f5"));
        touche(Qt::Key_Left);
        touche(Qt::Key_Return);
        QCOMPARE(dlg.plateau->depart(), trou_nomme("e5"));
        // Once e5 is taken as the start, the board offers five candidate targets.
        QCOMPARE(dlg.plateau->candidats().size(), size_t(5));
        QVERIFY(dlg.plateau->accessibleDescription().contains(QStringLiteral("solved")));   // e5 to e5
        touche(Qt::Key_Up);
        QCOMPARE(dlg.plateau->curseur(), trou_nomme("e2"));
        // e5 to e2 was never won in these statistics, so the description drops "solved" once the
        // cursor leaves e5.
        QVERIFY(!dlg.plateau->accessibleDescription().contains(QStringLiteral("solved")));
        // Escape goes back to the start, which stays where it was.
        touche(Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        // A start of 0 means no start is chosen, while the cursor keeps its place.
        QCOMPARE(dlg.plateau->depart(), 0);
        QCOMPARE(dlg.plateau->curseur(), trou_nomme("e5"));
        // Return takes e5 as the start again, Up moves to e2, and Return takes it as the target.
        // That enables Play, yet the dialog stays open until the next Return.
        touche(Qt::Key_Return);
        touche(Qt::Key_Up);
        touche(Qt::Key_Return);
        QVERIFY(dlg.jouer->isEnabled());
        QVERIFY(dlg.isVisible());
        touche(Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The chosen problem's key is built the same way as the series key given to the statistics
        // above.
        QCOMPARE(dlg.choisi(), probleme("anglais-trou-e5-e2"));

        // A problem solved since the last showing is marked on the next one.
        partie(stats, cle_probleme("croix"), 1, 30);
        dlg.show();
        // The check follows show() without a wait, so the marks must already be refreshed from the
        // statistics when the dialog is shown.
        QVERIFY(dlg.liste->item(croix)->data(TProblemes::RoleResolu).toBool());

        // Escape on the list closes the dialog without a choice.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        touche(Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // A rejected dialog gives a null choice.
        QCOMPARE(dlg.choisi(), nullptr);
    }

    // What a screen reader is told and can reach: each move and choice on
    // the one-hole board is spoken; the statistics' figures are a list of
    // labelled rows; each problem played has its own figures.
    void lecteurEtParProbleme()
    {
        QTemporaryDir dir;
        Statistiques stats(dir.filePath(QStringLiteral("statistiques.json")).toStdString());
        // Statistics used below: croix won once in 20 seconds with 2 hints; plus lost with 3
        // marbles, then won in 45 seconds.
        partie(stats, kCleAnglais, 1, 130);
        partie(stats, cle_probleme("croix"), 1, 20, 2);
        partie(stats, cle_probleme("plus"), 3, 50);
        partie(stats, cle_probleme("plus"), 1, 45);

        {
            // The inner scope destroys this dialog before the statistics window is built.
            TProblemes dlg(ANGLAIS, stats);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.liste->setCurrentRow(ligne(dlg.liste, QStringLiteral("One empty hole")));
            touche(Qt::Key_Return);
            // The announcement is a child found by its object name; its accessible name carries
            // the text that is spoken.
            auto* annonce = dlg.findChild<QWidget*>(QStringLiteral("annonce"));
            QVERIFY(annonce);
            touche(Qt::Key_Right);
            QVERIFY2(annonce->accessibleName().startsWith(QStringLiteral("Hole f5")), qPrintable(annonce->accessibleName()));
            touche(Qt::Key_Left);
            touche(Qt::Key_Return);
            QVERIFY(annonce->accessibleName().contains(QStringLiteral("Choose the hole of the last marble")));
            touche(Qt::Key_Up);
            touche(Qt::Key_Return);
            // After the target is chosen, the announcement includes the problem's name as the name
            // label shows it.
            QVERIFY(annonce->accessibleName().contains(dlg.nom->text()));
        }

        // The window is in French, which is why the list is named "Anglais" and its rows are
        // French.
        TStatistiques dlg(FRANCAIS, stats);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Walks the accessibility tree from the dialog depth first and returns the first interface
        // with the List role, or null. It is queried again on each call, so every check sees the
        // current tree. std::function lets the lambda call itself.
        auto liste = [&] {
            QAccessibleInterface* trouvee = nullptr;
            std::function<void(QAccessibleInterface*)> chercher = [&](QAccessibleInterface* i) {
                if (!i || trouvee)
                    return;
                if (i->role() == QAccessible::List)
                    trouvee = i;
                for (int k = 0; k < i->childCount(); ++k)
                    chercher(i->child(k));
            };
            chercher(QAccessible::queryAccessibleInterface(&dlg));
            return trouvee;
        };
        QVERIFY(liste());
        // The board page lists nine labelled figures; the first counts the single English game
        // started.
        QCOMPARE(liste()->childCount(), 9);
        QCOMPARE(liste()->text(QAccessible::Name), QStringLiteral("Anglais"));
        QCOMPARE(liste()->child(0)->text(QAccessible::Name), QString::fromUtf8("Parties commencées: 1"));
        // Tab goes on from OK to the figures.
        touche(Qt::Key_Tab);
        // Two Tabs take the focus from the tabs past OK into the figures, with the first row as
        // the list's focused child.
        touche(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != dlg.OkBtn);
        QCOMPARE(liste()->focusChild(), liste()->child(0));
        touche(Qt::Key_Down);
        // Down moves the list's focus to the next row.
        QCOMPARE(liste()->focusChild(), liste()->child(1));

        // The problems page: each problem played, with its own figures.
        dlg.onglets->setFocus(Qt::TabFocusReason);
        // Three Rights from the first tab reach the problems page, the same page
        // statistiquesDesPages reaches with one Right and then two.
        touches(Qt::Key_Right, 3);
        auto* table = dlg.findChild<QTreeWidget*>();
        QVERIFY(table && table->isVisible());
        // Only croix and plus were played as problems; the English board game does not appear in
        // the table.
        QCOMPARE(table->topLevelItemCount(), 2);
        QStringList lignes;
        // Each row is flattened to its cells joined by '|' so that a whole row is compared at
        // once.
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            QStringList cellules;
            for (int c = 0; c < table->columnCount(); ++c)
                cellules << table->topLevelItem(i)->text(c);
            lignes << cellules.join(QLatin1Char('|'));
        }
        const QString croix = QString::fromStdString(probleme("croix")->nom(FRANCAIS));
        const QString plus = QString::fromStdString(probleme("plus")->nom(FRANCAIS));
        // croix: 1 game, 1 won, 20 seconds, 2 hints. plus: 2 games, but only the one-marble game
        // is won, so the best time is 45 seconds rather than 50, with 0 hints.
        QVERIFY2(lignes.contains(croix + QStringLiteral("|1|1|00:00:20|2")), qPrintable(lignes.join(QLatin1Char(';'))));
        QVERIFY2(lignes.contains(plus + QStringLiteral("|2|1|00:00:45|0")), qPrintable(lignes.join(QLatin1Char(';'))));
        // The table must not overlap the chart or any value label that is still visible.
        QVERIFY(!table->geometry().intersects(dlg.graphique->geometry()));
        for (QLabel* l : dlg.valeurs)
            QVERIFY(!l->isVisible() || !table->geometry().intersects(l->geometry()));
        QCOMPARE(liste()->child(liste()->childCount() - 1)->text(QAccessible::Name).isEmpty(), false);
        // Back on a board, the table goes.
        touche(Qt::Key_Left);
        // Left goes back to a board page, which hides the table.
        QVERIFY(!table->isVisible());

        // The table names the problems as the problems window does, in every language.
        const int32_t espagnol = langue_du_locale("es");
        TStatistiques es(espagnol, stats);
        // This window is never shown; montrer_page fills its table directly.
        es.montrer_page(TStatistiques::Problemes);
        QStringList noms;
        for (int i = 0; i < es.findChild<QTreeWidget*>()->topLevelItemCount(); ++i)
            noms << es.findChild<QTreeWidget*>()->topLevelItem(i)->text(0);
        // The Spanish names must match nom_probleme, the naming that the problems window uses.
        QVERIFY2(noms.contains(nom_probleme(*probleme("croix"), espagnol)), qPrintable(noms.join(QLatin1Char(';'))));
    }

    // The mouse finds every hole of the three boards at its centre, and
    // nothing between two holes.
    void trouSousLaSouris()
    {
        for (int32_t niveau = 1; niveau <= 3; ++niveau) {
            // The rectangle does not start at the origin, so the hole mapping has to take the
            // offset into account.
            const GeometriePlateau g(niveau, QRectF(10, 20, 300, 280));
            for (int n = 1; n <= kNbTrous; ++n) {
                // Bit n - 1 of the level's mask tells whether hole n exists on that board. The
                // centre of a real hole must map back to n, and any other cell to 0.
                const bool trou = trous_du_niveau(niveau) >> (n - 1) & 1;
                QCOMPARE(g.trou_en(g.centre(n)), trou ? n : 0);
            }
            // The midpoint between e5 and f6 lies between two holes and must hit none.
            const QPointF entre = (g.centre(trou_nomme("e5")) + g.centre(trou_nomme("f6"))) / 2;
            QCOMPARE(g.trou_en(entre), 0);
        }
    }

    // The player's own problems: a group of their own after the catalogue's
    // (nothing of it while there are none), played, edited, renamed (F2) and
    // deleted (Delete) from there, each change written to their file; the
    // statistics count them with the catalogue's, by their names.
    void mesProblemesEnGroupe()
    {
        QTemporaryDir dir;
        Statistiques stats(dir.filePath(QStringLiteral("statistiques.json")).toStdString());
        MesProblemes mes(dir.path().toStdString() + "/");
        // With an empty directory there is no file yet, so loading reports that it is absent.
        QCOMPARE(mes.charger(), MesProblemes::Etat::absent);
        const auto image = [&](MesProblemes* m) {
            TProblemes dlg(ANGLAIS, stats, nullptr, m);
            dlg.show();
            return dlg.grab().toImage();
        };
        // The two renders are identical, so an empty set of the player's problems draws nothing
        // more than no set at all.
        QCOMPARE(image(&mes), image(nullptr));
        // The row count without the player's problems is the base for every count below.
        const int sans = [&] { TProblemes d(ANGLAIS, stats); return d.liste->count(); }();

        MonProbleme deux;
        deux.niveau = 1;
        deux.billes = bit(trou_nomme("e4")) | bit(trou_nomme("e5"));
        deux.cible = trou_nomme("e3");
        deux.nom = "Two up";
        QCOMPARE(mes.ajouter(deux), 0);
        MonProbleme croix = deux;
        croix.niveau = 2;
        // The full level-2 board with only e5 empty and no target hole.
        croix.billes = trous_du_niveau(2) & ~bit(trou_nomme("e5"));
        croix.cible = 0;
        croix.nom = "French mine";
        QCOMPARE(mes.ajouter(croix), 0);
        // Entries are listed in the order they were added. Each id takes the prefix so that its
        // statistics key matches the dialog's.
        const std::string id_deux = MesProblemes::kPrefixe + mes.liste()[0].id;
        const std::string id_croix = MesProblemes::kPrefixe + mes.liste()[1].id;
        // Only "Two up" is played and won, in 12 seconds.
        partie(stats, cle_probleme(id_deux), 1, 12);
        auto fichier = [&] {
            QFile f(QString::fromStdString(mes.chemin()));
            // The file is read again on every call, and an empty string is returned when it cannot
            // be opened, so each check sees what was last written.
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };

        TProblemes dlg(ANGLAIS, stats, nullptr, &mes);
        QString demande;
        // These callbacks stand in for the name prompt and the confirmation. The rename records
        // the old name and answers "Two down"; deleting is always confirmed.
        dlg.demander_nom = [&](const QString& ancien) { demande = ancien; return QStringLiteral("Two down"); };
        dlg.confirmer = [](const QString&) { return true; };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Three extra rows: the heading, then the two problems in the order they were added.
        QCOMPARE(dlg.liste->count(), sans + 3);
        QCOMPARE(dlg.liste->item(sans)->text(), QStringLiteral("My problems"));
        const int r_deux = ligne(dlg.liste, QStringLiteral("Two up"));
        QCOMPARE(r_deux, sans + 1);
        QVERIFY(dlg.liste->item(r_deux)->data(TProblemes::RoleResolu).toBool());
        QVERIFY(dlg.liste->item(r_deux)->data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("finish on e3")));
        QVERIFY(!dlg.liste->item(r_deux + 1)->data(TProblemes::RoleResolu).toBool());
        // The buttons of the player's problems show on them only.
        QVERIFY(!dlg.bouton_renommer->isVisible());
        // Moves to the player's group, selects its first problem and reveals the three buttons.
        QVERIFY(dlg.montrer_miens());
        QCOMPARE(dlg.liste->currentRow(), r_deux);
        QVERIFY(dlg.bouton_modifier->isVisible() && dlg.bouton_renommer->isVisible() && dlg.bouton_supprimer->isVisible());
        QCOMPARE(dlg.etat->text(), QStringLiteral("Solved, best time 00:00:12"));

        // Enter plays it; Edit opens it in the editor.
        touche(Qt::Key_Down);
        // Down selects the next problem, and the name label follows it.
        QCOMPARE(dlg.nom->text(), QStringLiteral("French mine"));
        touche(Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.choisi()->id, id_croix);
        QCOMPARE(dlg.choisi()->billes, croix.billes);
        // Playing is told apart from editing by a_modifier(), which is false here.
        QVERIFY(!dlg.a_modifier());
        dlg.show();
        // The click does not depend on the focus, so no wait for activation is needed.
        dlg.bouton_modifier->click();
        QCOMPARE(dlg.choisi()->id, id_croix);
        QVERIFY(dlg.a_modifier());

        // F2 renames, Delete deletes: the file follows at once.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.liste->setCurrentRow(r_deux);
        // F2 asks for the new name with the old one passed in. The file is rewritten at once, with
        // the name between a tab and a newline.
        touche(Qt::Key_F2);
        QCOMPARE(demande, QStringLiteral("Two up"));
        QCOMPARE(dlg.liste->currentItem()->text(), QStringLiteral("Two down"));
        QVERIFY(fichier().contains(QStringLiteral("\tTwo down\n")));
        QVERIFY(!fichier().contains(QStringLiteral("Two up")));
        // With the deletion confirmed, the next problem becomes current and one row goes.
        touche(Qt::Key_Delete);
        QVERIFY(!fichier().contains(QStringLiteral("Two down")));
        QCOMPARE(dlg.liste->currentItem()->text(), QStringLiteral("French mine"));
        QCOMPARE(dlg.liste->count(), sans + 2);
        // Deleting the last problem removes the heading too, so the count returns to the base and
        // the buttons hide.
        dlg.bouton_supprimer->click();
        QVERIFY(!fichier().contains(QStringLiteral("French mine")));
        QCOMPARE(dlg.liste->count(), sans);
        QVERIFY(!dlg.bouton_supprimer->isVisible());
        QVERIFY(!dlg.montrer_miens());
        QVERIFY(dlg.isVisible());

        // The statistics: a played problem of the player's counted and listed by its name.
        QCOMPARE(mes.ajouter(deux), 0);
        // The problem is added again and lost with 2 marbles in 30 seconds.
        partie(stats, cle_probleme(MesProblemes::kPrefixe + mes.liste()[0].id), 2, 30);
        TStatistiques st(ANGLAIS, stats, nullptr, &mes);
        st.montrer_page(TStatistiques::Problemes);
        // The total is the catalogue plus the one remaining problem. The earlier win belongs to
        // the deleted problem, so none is solved and the table lists one problem with one game.
        QCOMPARE(st.valeurs[size_t(TStatistiques::Resolus)]->text(), QStringLiteral("0 of %1").arg(catalogue().size() + 1));
        QCOMPARE(st.valeurs[size_t(TStatistiques::Commencees)]->text(), QStringLiteral("1"));
        QCOMPARE(st.par_probleme->topLevelItemCount(), 1);
        QCOMPARE(st.par_probleme->topLevelItem(0)->text(0), QStringLiteral("Two up"));
        QCOMPARE(st.par_probleme->topLevelItem(0)->text(1), QStringLiteral("1"));
    }

    void statistiquesDesPages()
    {
        QTemporaryDir dir;
        Statistiques stats(dir.filePath(QStringLiteral("statistiques.json")).toStdString());
        // English: wins at 130 and 100 seconds, the second with 1 hint, and a 4-marble loss
        // between them. French: one 2-marble loss. Problems: croix won in 20 seconds, plus lost
        // with 3 marbles.
        partie(stats, kCleAnglais, 1, 130);
        partie(stats, kCleAnglais, 4, 90);
        partie(stats, kCleAnglais, 1, 100, 1);
        partie(stats, kCleFrancais, 2, 300);
        partie(stats, cle_probleme("croix"), 1, 20);
        partie(stats, cle_probleme("plus"), 3, 20);

        TStatistiques dlg(FRANCAIS, stats);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto valeur = [&](TStatistiques::Chiffre c) { return dlg.valeurs[size_t(c)]->text(); };
        QCOMPARE(valeur(TStatistiques::Commencees), QStringLiteral("3"));
        QCOMPARE(valeur(TStatistiques::Gagnees), QStringLiteral("2"));
        QCOMPARE(valeur(TStatistiques::MoinsDeBilles), QStringLiteral("1"));
        // The best time is 100 seconds, the faster of the two wins; the 90-second game was lost
        // and does not count.
        QCOMPARE(valeur(TStatistiques::MeilleurTemps), QStringLiteral("00:01:40"));
        // (1 + 4 + 1) / 3 = 2, written with the French decimal comma.
        QCOMPARE(valeur(TStatistiques::Moyenne), QStringLiteral("2,0"));
        // The last game was a win, so the current series is 1; the loss between the two wins keeps
        // the best series at 1.
        QCOMPARE(valeur(TStatistiques::SerieEnCours), QStringLiteral("1"));
        QCOMPARE(valeur(TStatistiques::MeilleureSerie), QStringLiteral("1"));
        QCOMPARE(valeur(TStatistiques::Indices), QStringLiteral("1"));
        // Marbles left mapped to the number of games: two games ended with 1, one with 4.
        QCOMPARE(dlg.graphique->resultats(), (std::map<int, int>{{1, 2}, {4, 1}}));

        // Right on the tabs: the French board, where no game was won.
        QCOMPARE(QApplication::focusWidget(), dlg.onglets);
        // On the French board there is one finished game, no win, hence the dash, and an average
        // of 2 from its single 2-marble game.
        touche(Qt::Key_Right);
        QCOMPARE(valeur(TStatistiques::Terminees), QStringLiteral("1"));
        QCOMPARE(valeur(TStatistiques::MeilleurTemps), QStringLiteral("–"));
        QCOMPARE(valeur(TStatistiques::Moyenne), QStringLiteral("2,0"));

        // The problems together.
        touches(Qt::Key_Right, 2);
        // The solved count shows only on the problems page; the one solved problem is croix.
        QVERIFY(dlg.valeurs[size_t(TStatistiques::Resolus)]->isVisible());
        QCOMPARE(valeur(TStatistiques::Resolus), QStringLiteral("1 sur %1").arg(catalogue().size()));
        QCOMPARE(valeur(TStatistiques::Terminees), QStringLiteral("2"));
        QCOMPARE(valeur(TStatistiques::MoinsDeBilles), QStringLiteral("1"));
        QVERIFY(!dlg.valeurs[size_t(TStatistiques::MeilleurTemps)]->isVisible());
        // The chart's description counts plus's single game that ended with 3 marbles.
        QVERIFY(dlg.graphique->accessibleDescription().contains(QStringLiteral("3 billes restantes : 1 parties")));

        touche(Qt::Key_Tab);
        // Tab moves from the tabs to OK, and Return on OK closes the window.
        QCOMPARE(QApplication::focusWidget(), dlg.OkBtn);
        touche(Qt::Key_Return);
        // QTRY_VERIFY polls because the window may not be hidden at once.
        QTRY_VERIFY(!dlg.isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TstDialogues)
#include "tst_dialogues.moc"
