// Every window of the program, in English and in Korean: each text it shows fits inside its
// label or button and inside the window, in a font that has the characters.
// With PELLARO_SCREENSHOT_DIR set, each window is also saved there as a PNG for review.

#include <QDir>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "shell/Dialogs.h"
#include "core/clsREGISTRY.h"
#include "shell/frmABOUTPELLARO.h"
#include "shell/mdiPROGMAIN.h"
#include "core/modPROGMAIN.h"
#include "shell/Startup.h"
#include "controls/FormKit.h"
#include "controls/picbtn.h"
#include "dialogs/frmMSGCRECT.h"
#include "dialogs/frmMSGCRT10.h"
#include "dialogs/frmMSGPLYAG.h"
#include "dialogs/frmMSGWRONG.h"
#include "language/frmLANGUAGE.h"
#include "language/modPELLAROLANG.h"
#include "support/TestSupport.h"

namespace {

enum class Window {
    MainMenu, Alphabet, WordsMenu, WordsQuiz, PicturesAndWords, Pairs, WriteAlong,
    About, Language, Right, TenInARow, Wrong, PlayAgain
};

// Text drawn in `font` where every character has a glyph in the font or its fallbacks.
bool fontCovers(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

void checkFits(QWidget* window)
{
    const QRect area = window->rect().adjusted(-1, -1, 1, 1);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty())
            continue;
        const QString name = label->objectName() + " \"" + label->text() + "\"";
        QVERIFY2(fontCovers(label->font(), label->text()), qPrintable("no glyphs for " + name));
        // Where the text is drawn inside its label, and whether it fits there.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect box = label->contentsRect();
        const QRect text = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
        QVERIFY2(text.width() <= box.width() + 2, qPrintable(name + " is wider than its label"));
        QVERIFY2(text.height() <= box.height() + 2, qPrintable(name + " is taller than its label"));
        // A button's caption strip is narrower than the button; what counts is the button.
        if (label->objectName() == QLatin1String("lblWORDS")) {
            QWidget* button = label->parentWidget()->parentWidget();
            QVERIFY2(label->mapTo(button, text.topLeft()).x() >= 0
                         && label->mapTo(button, text.topRight()).x() <= button->width(),
                     qPrintable(name + " is wider than its button"));
        }
        // The ink of a single line may sit higher than its line box (a big title near the top).
        const QFontMetrics metrics(label->font());
        const QRect ink = label->wordWrap()
            ? text
            : metrics.tightBoundingRect(label->text()).translated(text.left(), text.top() + metrics.ascent());
        const QRect inWindow(label->mapTo(window, ink.topLeft()), ink.size());
        QVERIFY2(area.contains(inWindow), qPrintable(name + " leaves its window"));
    }
}

} // namespace

class TestWindowsTextsFit : public QObject {
    Q_OBJECT
private:
    mdiPROGMAIN* m_frame = nullptr;

    void save(QWidget* window, const QString& language)
    {
        const QString dir = qEnvironmentVariable("PELLARO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        window->grab().save(dir + "/" + window->objectName() + "-" + language + ".png");
    }

private slots:
    void init()
    {
        UseFreshConfig();
        InitialiseSharedState();
        InstallRecordingSound();
        m_frame = StartTestFrame(true);
    }
    void cleanup() { EndTestFrame(m_frame); }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<int>("window");
        const QList<QPair<const char*, Window>> windows{
            {"main menu", Window::MainMenu}, {"alphabet", Window::Alphabet}, {"words menu", Window::WordsMenu},
            {"words quiz", Window::WordsQuiz}, {"pictures and words", Window::PicturesAndWords},
            {"pairs", Window::Pairs}, {"write-along", Window::WriteAlong}, {"about", Window::About},
            {"language", Window::Language}, {"right", Window::Right}, {"ten in a row", Window::TenInARow},
            {"wrong", Window::Wrong}, {"play again", Window::PlayAgain}};
        for (const char* help : {"ENGLISH", "KOREAN"})
            for (const auto& [name, id] : windows)
                QTest::newRow(qPrintable(QString(help) + " " + name)) << QString(help) << int(id);
    }
    void everyWindow()
    {
        QFETCH(QString, help);
        QFETCH(int, window);
        QVERIFY(SettingsStore->StringSave(HKEY_CURRENT_USER, SettingsKeyPath(), "HELP", help));
        LoadLanguage(help);
        SubjectKey = "ANIMALS";
        SubjectTitle = "Animals";
        const auto show = [this](FormId id) {
            m_frame->ShowChild(id);
            return static_cast<QWidget*>(m_frame->CurrentChild());
        };
        QWidget* shown = nullptr;
        std::unique_ptr<QDialog> dialog;
        QPointer<QDialog> feedback;
        switch (Window(window)) {
        case Window::MainMenu: shown = show(FormId::MainMenu); break;
        case Window::Alphabet: shown = show(FormId::Alphabet); break;
        case Window::WordsMenu: shown = show(FormId::WordsMenu); break;
        case Window::WordsQuiz: shown = show(FormId::WordsQuiz); break;
        case Window::PicturesAndWords: shown = show(FormId::PicturesAndWords); break;
        case Window::Pairs: shown = show(FormId::Pairs); break;
        case Window::WriteAlong: shown = show(FormId::WriteAlong); break;
        case Window::About: dialog = std::make_unique<frmABOUTPELLARO>(m_frame); break;
        case Window::Language: dialog = std::make_unique<frmLANGUAGE>(m_frame); break;
        case Window::Right: feedback = new frmMSGCRECT(m_frame); break;
        case Window::TenInARow: feedback = new frmMSGCRT10(m_frame); break;
        case Window::Wrong: feedback = new frmMSGWRONG(m_frame); break;
        case Window::PlayAgain: feedback = new frmMSGPLYAG(m_frame); break;
        }
        if (dialog)
            shown = dialog.get();
        if (feedback)
            shown = feedback;
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
        checkFits(shown);
        save(shown, help);
        if (feedback)
            feedback->close();
    }
};

PELLARO_TEST_MAIN(TestWindowsTextsFit)
#include "test_windows_texts_fit.moc"
