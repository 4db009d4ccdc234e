// The jumps' slide at the display's rate: the solution of the English start
// watched in the main window (offscreen unless QT_QPA_PLATFORM says
// otherwise), and the time between two frames of each slide measured, at a
// scale of 100 % and 200 % (QT_SCALE_FACTOR=2, each in a process of its
// own). Prints p50, p95 and max of the frame interval per scale; the target
// is a p95 under 20 ms. Options: --court watches three jumps only (the smoke
// test); --une measures this process's own scale and nothing else.
#include "mainwindow/animation_saut.h"
#include "mainwindow/form1.h"
#include "mainwindow/regarder.h"
#include "resources/ressources.h"
#include "widgets/garde.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace trelmo;

namespace {

void rien(const std::string&) {}

// Each frame the slide's layer draws, and which slide it belongs to.
class Images : public QObject {
public:
    int glisses = 0;
    bool peinte = false;
    std::vector<std::vector<double>> moments;   // ms, per slide: when each frame was done

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o->objectName() != QLatin1String("animation_saut"))
            return false;
        if (e->type() == QEvent::Show) {
            ++glisses;
            moments.emplace_back();
        } else if (e->type() == QEvent::Paint && !moments.empty()) {
            peinte = true;   // the frame is on the screen once the window's drawing is over
        }
        return false;
    }
};

// The time the window takes to draw each frame (its update request).
class Application : public QApplication {
public:
    using QApplication::QApplication;
    std::vector<double> dessins;   // ms
    Images* images = nullptr;
    bool notify(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::UpdateRequest || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return QApplication::notify(o, e);
        const auto t0 = std::chrono::steady_clock::now();
        const bool r = QApplication::notify(o, e);
        const auto t1 = std::chrono::steady_clock::now();
        dessins.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (images && images->peinte) {
            images->peinte = false;
            images->moments.back().push_back(std::chrono::duration<double, std::milli>(t1.time_since_epoch()).count());
        }
        return r;
    }
};

int une_echelle(int argc, char** argv, bool court)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir, config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    afficheur_erreur() = &rien;
    QDir(dir.path()).mkpath(QStringLiteral("Image/Skin"));
    for (int i = 1; i <= 4; ++i) {
        const QString nom = QStringLiteral("Image/Skin/p%1.bmp").arg(i);
        QFile::copy(QStringLiteral(TRELMO_RUN_DIR "/") + nom, dir.filePath(nom));
    }
    QDir::setCurrent(dir.path());
    initialiser_ressources();
    enregistrer_tophand();

    Images images;
    app.installEventFilter(&images);
    app.images = &images;
    TForm1 f;
    f.reglages().config.set_niveau(1);
    f.show();
    QElapsedTimer montre;
    montre.start();
    while (!f.isVisible() && montre.elapsed() < 5000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 20);
    f.etat_jeuxClick();
    // Each slide ends before the next jump.
    f.regarder().intervalle = TAnimationSaut::kDuree + 160;
    garde([&] { f.regarder().regarder_click(); });
    const int voulus = court ? 3 : 31;
    montre.restart();
    while (montre.elapsed() < 60000) {
        app.processEvents(QEventLoop::WaitForMoreEvents, 20);
        const bool glisse = f.regarder().animation() && f.regarder().animation()->isVisible();
        if (court && images.glisses >= voulus && !glisse)
            f.regarder().arreter(false);
        if (!f.regarder().regarde() && !glisse && images.glisses > 0)
            break;
    }
    std::vector<double> intervalles;
    int images_vues = 0;
    for (const auto& m : images.moments) {
        images_vues += static_cast<int>(m.size());
        for (std::size_t i = 1; i < m.size(); ++i)
            intervalles.push_back(m[i] - m[i - 1]);
    }
    if (images.glisses < voulus || intervalles.empty()) {
        std::printf("scale %.0f %%: %d slides seen, %zu frame intervals: not measured\n",
                    f.devicePixelRatioF() * 100, images.glisses, intervalles.size());
        return 1;
    }
    std::sort(intervalles.begin(), intervalles.end());
    auto q = [&](double x) {
        return intervalles[std::min(intervalles.size() - 1, static_cast<std::size_t>(x * intervalles.size()))];
    };
    std::sort(app.dessins.begin(), app.dessins.end());
    const double dessin95 = app.dessins.empty() ? 0 : app.dessins[std::min(app.dessins.size() - 1, app.dessins.size() * 95 / 100)];
    std::printf("scale %.0f %%: %d slides, %d frames, frame interval p50 %.1f ms, p95 %.1f ms, max %.1f ms"
                " (window drawing p95 %.1f ms)\n",
                f.devicePixelRatioF() * 100, images.glisses, images_vues, q(0.5), q(0.95), intervalles.back(), dessin95);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool court = false, une = false;
    for (int i = 1; i < argc; ++i) {
        court = court || QByteArrayView(argv[i]) == "--court";
        une = une || QByteArrayView(argv[i]) == "--une";
    }
    if (une)
        return une_echelle(argc, argv, court);
    // Each scale in a process of its own: the toolkit reads it once.
    int echec = 0;
    for (const char* facteur : {"1", "2"}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(facteur));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList args{QStringLiteral("--une")};
        if (court)
            args << QStringLiteral("--court");
        p.start(QString::fromLocal8Bit(argv[0]), args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            echec = 1;
    }
    return echec;
}
