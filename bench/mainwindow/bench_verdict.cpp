// The problem editor's verdict: the time from a change of the edited
// position to the solver's answer, as the editor gets it (the window's
// solver worker set up as the editor sets it, its lines kept between
// changes). Held positions: 150 a board reached by random play from the
// English and French starts (fixed seed), each followed by an edit (one hole
// flipped), each asked for at once after the last answer. Prints per board
// p50, p95 and max of the first verdict and how many of them were proven,
// then the same of the last verdict (once the search behind the first one
// has ended), and the machine's load. Argument: the directory of the
// solver's tables (the build's run directory by default).
#include "game/geometrie.h"
#include "mainwindow/conseil.h"
#include "mainwindow/editeur_fenetre.h"
#include "solver/certificat.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace trelmo;

namespace {

struct Centiles {
    std::vector<double> ms;
    int prouves = 0;
    void ajouter(double t, bool prouve)
    {
        ms.push_back(t);
        prouves += prouve;
    }
    void imprimer(const char* quoi)
    {
        std::sort(ms.begin(), ms.end());
        auto q = [&](double f) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(f * ms.size()))]; };
        std::printf("  %s: p50 %.1f ms, p95 %.1f ms, max %.1f ms, %d of %zu proven\n", quoi, q(0.5), q(0.95), ms.back(),
                    prouves, ms.size());
    }
};

std::string charge()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The solver's tables, where the game finds them.
    solveur::definir_repertoire_tables(argc > 1 ? argv[1] : TRELMO_RUN_DIR);
    std::printf("load average before: %s\n", charge().c_str());
    std::mt19937 alea(20261211);
    for (int niveau : {1, 2}) {
        TConseil conseil;
        TEditeurFenetre::regler_verdict(conseil);
        Centiles premier, dernier;
        auto verdict = [&](const PositionTexte& p) {
            const solveur::Position s = TEditeurFenetre::vers_solveur(p);
            if (solveur::sauts_possibles(s).empty())
                return;
            const auto t0 = std::chrono::steady_clock::now();
            auto depuis = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(); };
            conseil.demander(s);
            while (!conseil.reponse())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            premier.ajouter(depuis(), solveur::definitive(*conseil.reponse()));
            // The search behind a first verdict that was not the last.
            while (conseil.occupe())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::processEvents();
            dernier.ajouter(depuis(), solveur::definitive(*conseil.reponse()));
        };
        for (int i = 0; i < 150; ++i) {
            PositionTexte p;
            p.niveau = niveau;
            p.billes = trous_du_niveau(niveau) & ~bit(25);
            solveur::Position s = TEditeurFenetre::vers_solveur(p);
            const int coups = std::uniform_int_distribution<int>(0, 25)(alea);
            for (int c = 0; c < coups; ++c) {
                const auto sauts = solveur::sauts_possibles(s);
                if (sauts.empty())
                    break;
                s = solveur::jouer(s, sauts[std::uniform_int_distribution<std::size_t>(0, sauts.size() - 1)(alea)]);
            }
            p.billes = s.billes;
            verdict(p);
            // The player's edit: one hole of the board flipped.
            std::vector<int> trous;
            for (int n = 1; n <= kNbTrous; ++n)
                if (trous_du_niveau(niveau) & bit(n))
                    trous.push_back(n);
            p.billes ^= bit(trous[std::uniform_int_distribution<std::size_t>(0, trous.size() - 1)(alea)]);
            verdict(p);
        }
        std::printf("%s: %zu verdicts\n", niveau == 1 ? "English" : "French", premier.ms.size());
        premier.imprimer("first verdict");
        dernier.imprimer("last verdict");
    }
    std::printf("load average after: %s\n", charge().c_str());
    return 0;
}
