// Every text fits its control in every language: the main window's captions
// and result texts, the variant, name, score, problems, statistics and splash
// windows, measured with the fonts they draw with. Run at 100 % and, by a
// second CTest entry, at 200 %. TRELMO_CAPTURES=<dir> also keeps a picture of
// each window per language, for looking at them.
#include "dialogs/commun.h"
#include "dialogs/bouton.h"
#include "dialogs/langue.h"
#include "dialogs/meilleur_score.h"
#include "dialogs/mode.h"
#include "dialogs/problemes.h"
#include "dialogs/saisie_nom.h"
#include "dialogs/splash.h"
#include "dialogs/statistiques.h"
#include "game/problemes.h"
#include "game/textes.h"
#include "mainwindow/form1.h"
#include "resources/ressources.h"
#include "storage/config.h"
#include "storage/mes_problemes.h"
#include "storage/statistiques.h"
#include "widgets/garde.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>

using namespace trelmo;

namespace {

std::vector<std::string> erreurs;
void noter_erreur(const std::string& t) { erreurs.push_back(t); }

QString sans_mnemonique(QString t)
{
    // Removes each ampersand not followed by another, so the caption is what is drawn: "&Save"
    // becomes "Save", and "A&&B" keeps the first "&" (a second follows it) but drops the second,
    // giving "A&B".
    return t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What does not fit in one window, as "<window> <control>: <text>" lines.
QStringList mesurer(QWidget* fenetre, const QString& nom)
{
    // One line per control whose text overflows, labelled with the window name, object name and
    // class so the failure report points at it.
    QStringList fautes;
    const auto faute = [&](QWidget* w, const QString& texte, const QString& pourquoi) {
        fautes << QStringLiteral("%1 %2 (%3): \"%4\" %5")
                      .arg(nom, w->objectName(), QString::fromLatin1(w->metaObject()->className()), texte, pourquoi);
    };
    // The window itself is prepended so a top-level control is checked along with its children.
    QList<QWidget*> tous = fenetre->findChildren<QWidget*>();
    tous.prepend(fenetre);
    for (QWidget* w : tous) {
        // Controls hidden in this window are skipped, since nothing of theirs is drawn.
        if (!w->isVisibleTo(fenetre) && w != fenetre)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QString texte = l->text();
            // Only plain texts are measured; rich or auto-detected rich labels are laid out by a
            // document, not by these font metrics.
            if (texte.isEmpty() || l->textFormat() == Qt::RichText || (Qt::mightBeRichText(texte) && l->textFormat() != Qt::PlainText))
                continue;
            // Each carriage return counts as a line break for the split and wrap below.
            texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            const QRect zone = l->contentsRect();
            const QFontMetrics fm(l->font());
            if (l->wordWrap()) {
                // A very tall box leaves only the width to limit wrapping, so the returned height
                // is what the wrapped text needs.
                const QRect r = fm.boundingRect(QRect(0, 0, zone.width(), 100000), Qt::TextWordWrap, texte);
                // One pixel of slack in width and the font's leading plus two in height absorb
                // rounding between metrics and painting.
                if (r.width() > zone.width() + 1 || r.height() > zone.height() + fm.leading() + 2)
                    faute(l, texte, QStringLiteral("%1x%2 in %3x%4").arg(r.width()).arg(r.height()).arg(zone.width()).arg(zone.height()));
                continue;
            }
            const QStringList lignes = texte.split(QLatin1Char('\n'));
            int largeur = 0;
            for (const QString& ligne : lignes)
                largeur = std::max(largeur, fm.horizontalAdvance(ligne));
            // The first line takes its full height, each further line one line spacing: three
            // lines at height 16 and spacing 17 need 16 + 2 × 17 = 50.
            const int hauteur = fm.height() + fm.lineSpacing() * int(lignes.size() - 1);
            // The last line's descent plus two pixels may overhang the contents rectangle without
            // counting as a fault.
            if (largeur > zone.width() + 1 || hauteur > zone.height() + fm.descent() + 2)
                faute(l, texte, QStringLiteral("%1x%2 in %3x%4").arg(largeur).arg(hauteur).arg(zone.width()).arg(zone.height()));
        } else if (auto* b = qobject_cast<TBoutonArrondi*>(w)) {
            const QString visible = sans_mnemonique(b->text());
            if (visible.isEmpty())
                continue;
            // The caption keeps clear of the rounded ends, beside its picture.
            const int place = b->width() - b->height() - (b->image().isNull() ? 0 : b->image().width() + 4);
            // The caption is measured in the font police_ajustee gives for this text and room, the
            // font the button is drawn in.
            if (QFontMetrics(police_ajustee(b->font(), visible, place)).horizontalAdvance(visible) > place)
                faute(b, visible, QStringLiteral("wider than %1").arg(place));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString visible = sans_mnemonique(b->text());
            // Other buttons fail when the width their style asks for exceeds the width they were
            // given, with one pixel of slack.
            if (!visible.isEmpty() && b->sizeHint().width() > b->width() + 1)
                faute(b, visible, QStringLiteral("wants %1, has %2").arg(b->sizeHint().width()).arg(b->width()));
        } else if (auto* a = qobject_cast<QTreeWidget*>(w)) {
            // A table: its columns side by side within it, each heading and
            // each cell within its column.
            const QHeaderView* h = a->header();
            // The header's length is the sum of its sections, so this catches columns that
            // together overflow the visible area.
            if (h->length() > a->viewport()->width())
                faute(a, a->headerItem()->text(0), QStringLiteral("columns %1 wide in %2").arg(h->length()).arg(a->viewport()->width()));
            // Header text is padded by the style's header margin on both sides.
            const int marge_entete = 2 * a->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, a);
            // Cell text is padded on each side by the focus frame margin plus one pixel.
            const int marge_case = 2 * (a->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, a) + 1);
            const auto tenir = [&](const QString& texte, const QFont& police, int marge, int c) {
                // Each heading and cell is checked against its own column's width, not the
                // table's.
                if (QFontMetrics(police).horizontalAdvance(texte) + marge > h->sectionSize(c))
                    faute(a, texte, QStringLiteral("wider than its column, %1").arg(h->sectionSize(c)));
            };
            for (int c = 0; c < a->columnCount(); ++c) {
                tenir(a->headerItem()->text(c), h->font(), marge_entete, c);
                for (int i = 0; i < a->topLevelItemCount(); ++i)
                    tenir(a->topLevelItem(i)->text(c), a->font(), marge_case, c);
            }
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                const QRect r = t->tabRect(i);
                const QString texte = t->tabText(i);
                // Eight pixels of each tab's rectangle are kept for its frame, and the text is
                // measured in the font police_ajustee gives for that width.
                if (QFontMetrics(police_ajustee(t->font(), texte, r.width() - 8)).horizontalAdvance(texte) > r.width() - 8)
                    faute(t, texte, QStringLiteral("tab wider than %1").arg(r.width() - 8));
            }
        }
    }
    return fautes;
}

void capturer(QWidget* w, const QString& nom)
{
    // Pictures are only saved when TRELMO_CAPTURES names a directory; unset or empty means no
    // files are written.
    const QByteArray dossier = qgetenv("TRELMO_CAPTURES");
    if (!dossier.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath(nom + QStringLiteral(".png")));
}

} // namespace

class TstTailles : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Working directory at start, put back in cleanupTestCase.
    QString ancien;

private slots:
    void initTestCase()
    {
        ancien = QDir::currentPath();
        // Error messages are recorded in erreurs rather than shown, so no dialog blocks the run.
        afficheur_erreur() = &noter_erreur;
        // Settings are written under the temporary directory, not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        QDir(dir.path()).mkpath(QStringLiteral("Image/Skin"));
        for (int i = 1; i <= 4; ++i) {
            const QString nom = QStringLiteral("Image/Skin/p%1.bmp").arg(i);
            // The four skin pictures are copied from the run directory; setup fails if any is
            // missing.
            QVERIFY(QFile::copy(QStringLiteral(TRELMO_RUN_DIR "/") + nom, dir.filePath(nom)));
        }
        // Relative paths such as Image/Skin now resolve to the copies.
        QDir::setCurrent(dir.path());
        initialiser_ressources();
        enregistrer_tophand();
        QCoreApplication::setApplicationName(QStringLiteral("Trelmo"));
    }
    void cleanupTestCase() { QDir::setCurrent(ancien); }

    void chaqueTexteTientDansSonControle()
    {
        QStringList fautes;
        const auto& codes = codes_langues();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const int32_t l = static_cast<int32_t>(i);
            const QString code = QString::fromStdString(codes[i]);
            const Textes& t = textes(l);
            // The main window reads its language from the locale.
            unsetenv("LANGUAGE");
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
            setenv("LANG", (codes[i] + ".UTF-8").c_str(), 1);
            {
                // Each window lives in its own block, so it is destroyed before the next is built.
                TForm1 f;
                f.show();
                QVERIFY(QTest::qWaitForWindowExposed(&f));
                // Confirms the window chose this language, so its texts are the ones being
                // measured.
                QCOMPARE(f.langue(), l);
                fautes << mesurer(&f, code + QStringLiteral(" main"));
                capturer(&f, code + QStringLiteral("-main"));
                // The stopped state changes captions, so the window is measured again.
                f.etat_jeux(t.reposer, t.reposer_hint);
                fautes << mesurer(&f, code + QStringLiteral(" main/stop"));
                // Both result texts go through the same control in turn, so each is measured.
                for (const std::string& r : {t.gagne, t.termine}) {
                    f.resultat(true, r);
                    fautes << mesurer(&f, code + QStringLiteral(" result"));
                }
                capturer(&f, code + QStringLiteral("-result"));
            }
            Reglages r(dir.path().toStdString() + "/");
            {
                Tmode d(r, l);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" variant"));
                capturer(&d, code + QStringLiteral("-variant"));
            }
            {
                Tsaisie_nom d(r, l);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" name"));
                capturer(&d, code + QStringLiteral("-name"));
            }
            {
                Tmeilleur_score d(r, l);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" scores"));
                capturer(&d, code + QStringLiteral("-scores"));
            }
            Statistiques stats(dir.filePath(QStringLiteral("statistiques.json")).toStdString());
            Statistiques joues(dir.filePath(QStringLiteral("joues.json")).toStdString());
            // One played game per catalogue problem, each ended with the same arguments, gives the
            // statistics page a row for every problem.
            for (const Probleme& p : catalogue()) {
                joues.nouvelle_partie(cle_probleme(p.id));
                joues.saut();
                joues.indice();
                joues.fin(1, 3725, true);
            }
            {
                TProblemes d(l, stats);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" problems"));
                capturer(&d, code + QStringLiteral("-problems"));
            }
            {
                // On one of the player's own problems, with its three buttons.
                QTemporaryDir ici;
                MesProblemes mes(ici.path().toStdString() + "/");
                MonProbleme m;
                // The mask holds level 1's holes with bit 25 cleared.
                m.billes = trous_du_niveau(1) & ~bit(25);
                m.nom = "Mine";
                mes.ajouter(m);
                TProblemes d(l, stats, nullptr, &mes);
                // Must be true, or the page measured would not be the player's own problems.
                QVERIFY(d.montrer_miens());
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" problems/mine"));
                capturer(&d, code + QStringLiteral("-problems-mine"));
            }
            {
                TStatistiques d(l, stats);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" statistics"));
                capturer(&d, code + QStringLiteral("-statistics"));
                // The problems' page with every problem played, each a row of
                // its table.
                TStatistiques j(l, joues);
                j.show();
                // Hidden pages are skipped by mesurer, so the problems tab is brought forward to
                // measure its table.
                j.onglets->setCurrentIndex(TStatistiques::Problemes);
                fautes << mesurer(&j, code + QStringLiteral(" statistics/problems"));
                capturer(&j, code + QStringLiteral("-statistics-problems"));
            }
            {
                TSplashForm d(nullptr, l);
                d.show();
                fautes << mesurer(&d, code + QStringLiteral(" splash"));
            }
        }
        // Faults from all languages and windows are reported together in one failure, one per
        // line.
        QVERIFY2(fautes.isEmpty(), qPrintable(QLatin1Char('\n') + fautes.join(QLatin1Char('\n'))));
    }

    void messagesDesFichiers()
    {
        // A Spanish player reads the files' messages in Spanish.
        QTemporaryDir ici;
        // A directory under the configuration file's name makes reading it fail.
        QVERIFY(QDir(ici.path()).mkpath(QStringLiteral("TRL.CFG")));   // cannot be read as a file
        QDir(dir.path()).mkpath(QStringLiteral("Image"));
        // Image is linked back to the shared directory so the pictures are still found from here.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("Image")), ici.filePath(QStringLiteral("Image"))));
        QDir::setCurrent(ici.path());
        QStringList avertissements;
        // Warnings are collected instead of shown.
        TForm1::afficheur_avertissement() = [&](const QString& t) { avertissements << t; };
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "es_ES.UTF-8", 1);
        {
            TForm1 f;
            f.show();
            // Waits, processing events, until the window has raised its warning.
            QTRY_VERIFY(!avertissements.isEmpty());
        }
        // The hook captures the local list by reference, so it is cleared before the list goes
        // away.
        TForm1::afficheur_avertissement() = nullptr;
        QDir::setCurrent(dir.path());
        // Only the start and end are compared, since the middle names the file's path.
        QVERIFY2(avertissements.front().startsWith(QStringLiteral("No se puede leer el archivo "))
                     && avertissements.front().endsWith(QStringLiteral("sus récords y sus opciones no se guardarán.")),
                 qPrintable(avertissements.front()));
    }
};

QTEST_MAIN(TstTailles)
#include "tst_tailles.moc"
