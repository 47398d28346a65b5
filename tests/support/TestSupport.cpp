#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QWindow>

#include "app/Fonts.h"

void UseFreshConfig()
{
    static QList<QTemporaryDir*> folders; // kept until the test program ends
    auto* dir = new QTemporaryDir();
    folders << dir;
    qputenv("XDG_CONFIG_HOME", dir->path().toUtf8());
}

void RecordingSoundOutput::play(const QString& type, const QString& name, const QByteArray&)
{
    const QString sound = type.toUpper() + QLatin1Char('/') + name.toUpper();
    played << sound;
    if (duringPlay)
        duringPlay(sound);
}

RecordingSoundOutput* InstallRecordingSound()
{
    auto recorder = std::make_unique<RecordingSoundOutput>();
    RecordingSoundOutput* raw = recorder.get();
    SetSoundOutput(std::move(recorder));
    return raw;
}

void ClickOn(QWidget* control)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

int RunPellaroTest(QObject* test, int argc, char** argv)
{
    UseFreshConfig();
    RegisterBundledFonts();
    return QTest::qExec(test, argc, argv);
}
