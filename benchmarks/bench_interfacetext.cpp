// One interface text lookup, including the read of the stored HELP setting.

#include "core/clsREGISTRY.h"
#include "core/modPROGMAIN.h"
#include "shell/Startup.h"
#include "language/modPELLAROLANG.h"
#include "support/TestSupport.h"

class BenchInterfaceText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitialiseSharedState();
        SettingsStore->StringSave(HKEY_CURRENT_USER, SettingsKeyPath(), "LANGUAGE", "ENGLISH");
        SettingsStore->StringSave(HKEY_CURRENT_USER, SettingsKeyPath(), "HELP", "KOREAN");
    }
    void lookup()
    {
        QString text;
        QBENCHMARK { text = InterfaceText(TextId::PicturesAndWords); }
        QCOMPARE(text, QString("단어 완성하기"));
    }
};

PELLARO_TEST_MAIN(BenchInterfaceText)
#include "bench_interfacetext.moc"
