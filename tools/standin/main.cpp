// vmsuite-standin --module order|transports --record <file> [--timeout <seconds>] [--busy-until <fifo>]
// With --busy-until the module is busy after "READY" (its endpoint accepts connections but nothing is
// answered) until another process opens the named pipe and writes to it; it then records "AWAKE". The options
// may also come from VMSUITE_STANDIN_MODULE, VMSUITE_STANDIN_RECORD and VMSUITE_STANDIN_TIMEOUT, for a start
// that passes only the suite's own parameters. The record gets "ARGS\t<arguments>", "PID", "CWD", "READY"
// once the endpoint serves, then one line per request ("CLICK\t<text>", "FRONT\t<class>\t<title>").

#include "core/suite/RequestEndpoint.h"
#include "core/suite/RunningInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Module
{
    const char* name;
    const char* mainTitle;
    const char* secondClass;
    const char* secondTitle;
    const char* requestButton;
};

constexpr Module kModules[] = {
    {"order", "VELMAR [ Stand-in", "FrmAuftrag", "Auftragsverwaltung", "ButtonFremdAnwendungAuftrag"},
    {"transports", "VELMAR TRANSPORTE", "FrmTransAuftr", "Transport-Aufträge", "ButtonFremdAnwendung"},
};

int gSignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

class Record
{
public:
    explicit Record(const QString& path) : m_file(path) { m_file.open(QIODevice::Append | QIODevice::Text); }
    bool isOpen() const { return m_file.isOpen(); }
    void add(const QStringList& fields)
    {
        m_file.write(fields.join(QLatin1Char('\t')).toUtf8() + '\n');
        m_file.flush();
    }

private:
    QFile m_file;
};

QString Option(const QStringList& arguments, const QString& name, const char* environment)
{
    const qsizetype at = arguments.indexOf(name);
    if (at >= 0 && at + 1 < arguments.size())
        return arguments[at + 1];
    return qEnvironmentVariable(environment);
}

// Blocks the user-interface thread, as a long computation of the real module does, until the test opens
// the latch.
void StayBusyUntil(const QString& latch)
{
    const int fd = ::open(QFile::encodeName(latch).constData(), O_RDONLY);
    if (fd < 0)
        return;
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(fd, &byte, 1);
    ::close(fd);
}

// The offscreen platform's complaints about raising windows are no news to the tests.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vmsuite-standin: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(QuietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);

    const QString moduleName = Option(arguments, QStringLiteral("--module"), "VMSUITE_STANDIN_MODULE");
    const Module* module = nullptr;
    for (const Module& m : kModules) {
        if (moduleName == QLatin1String(m.name))
            module = &m;
    }
    Record record(Option(arguments, QStringLiteral("--record"), "VMSUITE_STANDIN_RECORD"));
    if (!module || !record.isOpen()) {
        std::fputs("vmsuite-standin --module order|transports --record <file> [--timeout <seconds>]\n",
                   stderr);
        return 2;
    }
    record.add(QStringList{QStringLiteral("ARGS")} + arguments);
    record.add({QStringLiteral("PID"), QString::number(QCoreApplication::applicationPid())});
    record.add({QStringLiteral("CWD"), QDir::currentPath()});

    // The transports module is a single instance, as the suite's own is.
    std::unique_ptr<NamedInstanceLock> instance;
    if (QLatin1String(module->name) == QLatin1String("transports")) {
        instance = std::make_unique<NamedInstanceLock>(QStringLiteral("VelmarTransporte.EXE"));
        if (!instance->isHeld()) {
            record.add({QStringLiteral("LOCKED")});
            return 3;
        }
    }

    QMainWindow mainWindow;
    mainWindow.setWindowTitle(QString::fromUtf8(module->mainTitle));
    mainWindow.setCentralWidget(new QLabel(QStringLiteral("Stand-in: %1").arg(moduleName)));
    QLabel secondWindow(QString::fromUtf8(module->secondTitle));
    secondWindow.setWindowTitle(QString::fromUtf8(module->secondTitle));
    const std::vector<SuiteWindow> windows{
        {QStringLiteral("TFrmMain"), mainWindow.windowTitle()},
        {QString::fromUtf8(module->secondClass), secondWindow.windowTitle()},
    };

    RequestEndpoint endpoint(QString::fromUtf8(module->requestButton), [&] { return windows; });
    QObject::connect(&endpoint, &RequestEndpoint::clicked, [&](const QString& text) {
        record.add({QStringLiteral("CLICK"), text});
    });
    QObject::connect(&endpoint, &RequestEndpoint::frontRequested, [&](const SuiteWindow& window) {
        record.add({QStringLiteral("FRONT"), window.windowClass, window.title});
        QWidget* widget = window == windows[0] ? static_cast<QWidget*>(&mainWindow) : &secondWindow;
        widget->show();
        widget->raise();
        widget->activateWindow();
    });
    if (!endpoint.listen()) {
        record.add({QStringLiteral("NOLISTEN")});
        return 3;
    }

    // Ends cleanly on SIGTERM, so the endpoint and the lock are given up.
    if (::pipe(gSignalPipe) == 0) {
        std::signal(SIGTERM, OnSignal);
        std::signal(SIGINT, OnSignal);
        auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    bool ok = false;
    const int seconds = Option(arguments, QStringLiteral("--timeout"), "VMSUITE_STANDIN_TIMEOUT").toInt(&ok);
    QTimer::singleShot(std::chrono::seconds(ok && seconds > 0 ? std::min(seconds, 86400) : 60), &app,
                       &QCoreApplication::quit);

    mainWindow.show();
    secondWindow.show();
    record.add({QStringLiteral("READY")});
    const QString latch = Option(arguments, QStringLiteral("--busy-until"), "VMSUITE_STANDIN_BUSY_UNTIL");
    if (!latch.isEmpty()) {
        StayBusyUntil(latch);
        record.add({QStringLiteral("AWAKE")});
    }
    return app.exec();
}
