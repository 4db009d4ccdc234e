// Watching the solution (W) and the jumps' slide, offscreen: the solver's
// line played through the game's own jumps, paused, stepped, stopped and
// undone from the keyboard, counted as hints and told to the screen reader;
// "Animate jumps" off until chosen, remembered, and never in the way of a click.
#include "mainwindow/animation_saut.h"
#include "mainwindow/conseil.h"
#include "mainwindow/form1.h"
#include "mainwindow/regarder.h"
#include "mainwindow/sprite.h"
#include "resources/ressources.h"
#include "storage/ini.h"
#include "storage/statistiques.h"
#include "widgets/annonce.h"
#include "widgets/garde.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace trelmo;

namespace {

void rien(const std::string&) {}

// The first jump a click can make now.
std::pair<int, int> un_saut(TForm1& f)
{
    for (int de = 1; de <= 49; ++de)
        for (int vers = 1; vers <= 49; ++vers)
            if (f.jeu().saut_permis(de, vers) && f.trou(vers)->actif()
                && f.jeu().grille.mobile(case_du_trou(de).col, case_du_trou(de).lig))
                return {de, vers};
    return {0, 0};
}

int billes(TForm1& f) { return f.label("billes_repos")->text().toInt(); }

bool glisse(TForm1& f) { return f.regarder().animation() && f.regarder().animation()->isVisible(); }

} // namespace

class TestRegarder : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<QTemporaryDir> config;   // a fresh user each test
    QString ancien;

    std::unique_ptr<TForm1> fenetre(int niveau = 1)
    {
        QDir::setCurrent(dir.path());
        auto f = std::make_unique<TForm1>();
        f->reglages().config.set_niveau(niveau);
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get()))
            qWarning("window not active");
        return f;
    }

private slots:
    void initTestCase()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Image/Skin"));
        for (int i = 1; i <= 4; ++i) {
            const QString nom = QStringLiteral("Image/Skin/p%1.bmp").arg(i);
            QFile::copy(QStringLiteral(TRELMO_RUN_DIR "/") + nom, dir.filePath(nom));
        }
        ancien = QDir::currentPath();
        afficheur_erreur() = &rien;
        qputenv("LC_ALL", "en_US.UTF-8");
        initialiser_ressources();
        enregistrer_tophand();
    }
    void cleanupTestCase() { QDir::setCurrent(ancien); }
    void init()
    {
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    }

    // From the English start: the line is proven and said so; Space pauses,
    // Right and Left step, Escape hands the board back as it stands, Ctrl+Z
    // undoes a watched jump; each new watched jump is a hint, and is told.
    void regarder_pas_a_pas()
    {
        auto f = fenetre();
        f->etat_jeuxClick();
        const int indices = f->statistiques().stats(cle_plateau(1)).indices;
        f->regarder().intervalle = 60000;   // the steps below are the keys' alone
        QTest::keyClick(f.get(), Qt::Key_W);
        QTRY_VERIFY_WITH_TIMEOUT(f->regarder().regarde(), 10000);
        QCOMPARE(f->dernier_indice(),
                 QStringLiteral("Watching the solution: Space pauses, the arrows step back and forth, Escape stops."));
        QCOMPARE(billes(*f), 32);
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(f->regarder().en_pause());
        QCOMPARE(f->annonce()->derniere(), QStringLiteral("Paused"));
        // Going on plays the next jump at once, then one every interval
        // until Space again.
        f->regarder().intervalle = 20;
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(!f->regarder().en_pause());
        QCOMPARE(billes(*f), 31);
        QVERIFY2(f->annonce()->derniere().startsWith(QStringLiteral("Jump 1 of 31: column ")),
                 qPrintable(f->annonce()->derniere()));
        QTest::keyClick(f.get(), Qt::Key_Space);
        QVERIFY(f->regarder().en_pause());
        QTest::qWait(10 * f->regarder().intervalle);   // paused: nothing moves
        QCOMPARE(billes(*f), 31);
        QTest::keyClick(f.get(), Qt::Key_Right);
        QCOMPARE(billes(*f), 30);
        QVERIFY(f->annonce()->derniere().startsWith(QStringLiteral("Jump 2 of 31: ")));
        QTest::keyClick(f.get(), Qt::Key_Left);
        QCOMPARE(billes(*f), 31);
        QCOMPARE(f->annonce()->derniere(), QStringLiteral("Jump undone. 31 marbles left."));
        QTest::keyClick(f.get(), Qt::Key_Right);
        QTest::keyClick(f.get(), Qt::Key_Right);
        QCOMPARE(billes(*f), 29);
        QVERIFY(f->regarder().regarde());
        // Escape: the board as it stands, the player's again.
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(!f->regarder().regarde());
        QCOMPARE(f->annonce()->derniere(), QStringLiteral("Watching ended. 29 marbles left."));
        QTest::qWait(2 * f->regarder().intervalle);
        QCOMPARE(billes(*f), 29);
        // Three jumps watched, the second one twice: three hints.
        QCOMPARE(f->statistiques().stats(cle_plateau(1)).indices, indices + 3);
        // Undo takes the watched jumps back one by one.
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(billes(*f), 30);
        // The player goes on from there.
        const auto [de, vers] = un_saut(*f);
        f->clicTrou(de);
        f->clicTrou(vers);
        QCOMPARE(billes(*f), 29);
        // Ctrl+Z while watching ends it and takes the watched jump back.
        f->regarder().intervalle = 60000;
        QTest::keyClick(f.get(), Qt::Key_W);
        QTRY_VERIFY_WITH_TIMEOUT(f->regarder().regarde(), 10000);
        QTest::keyClick(f.get(), Qt::Key_Right);
        QCOMPARE(billes(*f), 28);
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f->regarder().regarde());
        QCOMPARE(billes(*f), 29);
        // A click while watching ends it and is the player's.
        QTest::keyClick(f.get(), Qt::Key_W);
        QTRY_VERIFY_WITH_TIMEOUT(f->regarder().regarde(), 10000);
        QTest::keyClick(f.get(), Qt::Key_Space);
        const auto [de2, vers2] = un_saut(*f);
        const int avant = billes(*f);
        f->clicTrou(de2);
        QVERIFY(!f->regarder().regarde());
        f->clicTrou(vers2);
        QCOMPARE(billes(*f), avant - 1);
    }

    // Played to its end, the proven line wins the game; a game won by
    // watching stays out of the top ten.
    void regarder_jusqu_au_bout()
    {
        auto f = fenetre();
        f->etat_jeuxClick();
        f->regarder().intervalle = 1;
        f->action("regarder")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f->jeu().fin_traitee, 20000);
        QCOMPARE(billes(*f), 1);
        QVERIFY(!f->regarder().regarde());
        QVERIFY2(f->annonce()->derniere().startsWith(QStringLiteral("Jump 31 of 31: ")),
                 qPrintable(f->annonce()->derniere()));
        QCOMPARE(f->reglages().config.billes(1), 44);      // the top ten is untouched
    }

    // Where the solver proves nothing, the best line found is played and
    // said to be only that.
    void regarder_non_prouve()
    {
        auto f = fenetre(3);
        f->etat_jeuxClick();
        QVERIFY(f->conseil());
        f->conseil()->budget = std::chrono::milliseconds(1);
        const auto [de, vers] = un_saut(*f);
        f->clicTrou(de);
        f->clicTrou(vers);
        f->regarder().intervalle = 20;
        QTest::keyClick(f.get(), Qt::Key_W);
        QTRY_VERIFY_WITH_TIMEOUT(f->regarder().regarde(), 10000);
        QCOMPARE(f->dernier_indice(),
                 QStringLiteral("Best line found (not proven): Space pauses, the arrows step back and forth, Escape stops."));
        const int avant = billes(*f);
        QTRY_VERIFY(billes(*f) < avant);
        QTest::keyClick(f.get(), Qt::Key_Escape);
        QVERIFY(!f->regarder().regarde());
    }

    // "Animate jumps": off at first, remembered in trelmo.ini; a jump slides,
    // and a click during the slide ends it at once and is not lost.
    void animation_des_sauts()
    {
        {
            auto f = fenetre();
            QVERIFY(!f->action("animation")->isChecked());
            f->etat_jeuxClick();
            auto [de, vers] = un_saut(*f);
            f->clicTrou(de);
            f->clicTrou(vers);
            QVERIFY(!glisse(*f));                           // off: nothing slides
            f->action("animation")->trigger();
            QVERIFY(f->action("animation")->isChecked());
        }
        QCOMPARE(lit_preference_entier(chemin_ini(), "animation"), std::optional<long long>(1));
        auto f = fenetre();
        QVERIFY(f->action("animation")->isChecked());
        f->etat_jeuxClick();
        auto clic = [&](int n) { QTest::mouseClick(f->trou(n), Qt::LeftButton, {}, QPoint(10, 11)); };
        auto [de, vers] = un_saut(*f);
        clic(de);
        clic(vers);
        QCOMPARE(billes(*f), 31);
        QVERIFY(glisse(*f));
        QVERIFY(f->trou(vers)->montreImage());              // the game made the jump at once
        // The next jump, clicked while the first one still slides.
        std::tie(de, vers) = un_saut(*f);
        clic(de);
        QVERIFY(!glisse(*f));
        QVERIFY(f->jeu().bille_prise());
        clic(vers);
        QCOMPARE(billes(*f), 30);
        QTRY_VERIFY(!glisse(*f));                           // the slide ends by itself
        f->action("animation")->trigger();
        QCOMPARE(lit_preference_entier(chemin_ini(), "animation"), std::optional<long long>(0));
    }
};

QTEST_MAIN(TestRegarder)
#include "test_regarder.moc"
