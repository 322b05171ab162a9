#include "app/BackendChoice.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kServer = QStringLiteral("postgresql://drill@centre.example:5432/bank");

} // namespace

// Which store the program starts on: the data file, or the server that the
// command line or drillbay.ini beside the program names.
class BackendChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<QString>("ini");           // "<none>": no file; "<folder>": a folder
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message"); // a part of the message

        using Kind = BackendChoice::Kind;
        const QString none = QStringLiteral("<none>");
        const QString iniServer = QStringLiteral("[database]\nurl=") + kServer + u'\n';
        QTest::newRow("nothing: the data file")
            << QStringList() << none << int(Kind::File) << QString() << QString();
        QTest::newRow("command line") << QStringList{QStringLiteral("--database"), kServer} << none
                                      << int(Kind::Server) << kServer << QString();
        QTest::newRow("command line with =") << QStringList{QStringLiteral("--database=") + kServer}
                                             << none << int(Kind::Server) << kServer << QString();
        QTest::newRow("ini beside the program")
            << QStringList() << iniServer << int(Kind::Server) << kServer << QString();
        QTest::newRow("ini with options")
            << QStringList()
            << QStringLiteral("[database]\nurl=\"") + kServer +
                   QStringLiteral("?sslmode=require&connect_timeout=3\"\n")
            << int(Kind::Server) << kServer + QStringLiteral("?sslmode=require&connect_timeout=3")
            << QString();
        QTest::newRow("command line wins over the ini")
            << QStringList{QStringLiteral("--database"),
                           QStringLiteral("postgresql://other@host:6000/db")}
            << iniServer << int(Kind::Server) << QStringLiteral("postgresql://other@host:6000/db")
            << QString();
        QTest::newRow("ini without a database section")
            << QStringList() << QStringLiteral("[window]\nwidth=3\n") << int(Kind::File)
            << QString() << QString();
        QTest::newRow("ini with an empty address")
            << QStringList() << QStringLiteral("[database]\nurl=\n") << int(Kind::File) << QString()
            << QString();
        QTest::newRow("unknown scheme on the command line")
            << QStringList{QStringLiteral("--database"), QStringLiteral("mysql://u@h/db")} << none
            << int(Kind::Refused) << QString()
            << QStringLiteral("不认识地址“mysql://u@h/db”的类型");
        QTest::newRow("unknown scheme in the ini")
            << QStringList() << QStringLiteral("[database]\nurl=oracle://u@h/db\n")
            << int(Kind::Refused) << QString() << QStringLiteral("[database] url");
        QTest::newRow("a file path is no server address")
            << QStringList{QStringLiteral("--database"), QStringLiteral("/srv/examination.mdb")}
            << none << int(Kind::Refused) << QString() << QStringLiteral("不是数据库服务器的地址");
        QTest::newRow("address without a database")
            << QStringList{QStringLiteral("--database"), QStringLiteral("postgresql://u@host")}
            << none << int(Kind::Refused) << QString() << QStringLiteral("缺少数据库名");
        QTest::newRow("address with a password")
            << QStringList() << QStringLiteral("[database]\nurl=postgresql://u:secret@host/db\n")
            << int(Kind::Refused) << QString() << QStringLiteral("地址中不能写密码");
        QTest::newRow("option without an address")
            << QStringList{QStringLiteral("--database")} << iniServer << int(Kind::Refused)
            << QString() << QStringLiteral("缺少数据库地址");
        QTest::newRow("option followed by another option")
            << QStringList{QStringLiteral("--database"), QStringLiteral("--verbose")} << none
            << int(Kind::Refused) << QString() << QStringLiteral("缺少数据库地址");
        QTest::newRow("empty address after =")
            << QStringList{QStringLiteral("--database=")} << none << int(Kind::Refused) << QString()
            << QStringLiteral("没有给出数据库地址");
        QTest::newRow("ini that cannot be read")
            << QStringList() << QStringLiteral("<folder>") << int(Kind::Refused) << QString()
            << QStringLiteral("无法读取配置文件");
    }
    void decide()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, ini);
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString iniPath = dir.filePath(QStringLiteral("drillbay.ini"));
        if (ini == QLatin1String("<folder>")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("drillbay.ini")));
        } else if (ini != QLatin1String("<none>")) {
            QFile file(iniPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini.toUtf8());
        }
        const BackendChoice choice =
            BackendChoice::decide(QStringList{QStringLiteral("drillbay")} + arguments, iniPath);
        QCOMPARE(int(choice.kind()), kind);
        QCOMPARE(choice.url(), url);
        if (message.isEmpty())
            QVERIFY(choice.message().isEmpty());
        else
            QVERIFY2(choice.message().contains(message), qPrintable(choice.message()));
    }
};

DRILLBAY_TEST(BackendChoiceTest)
#include "BackendChoiceTest.moc"
