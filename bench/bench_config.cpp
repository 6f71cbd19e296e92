// Start-up configuration costs: reading a large shared main INI file and parsing the command line.
#include "core/app/CommandLine.h"
#include "core/app/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Every section holds keysPerSection CRLF-ended lines, Key k with value "Value s*k", so 1000
// sections of 50 keys make 50 000 keys in one file.
QString WriteLargeIni(const QTemporaryDir& dir, int sections, int keysPerSection)
{
    QByteArray content;
    for (int s = 0; s < sections; ++s) {
        content += "[Section" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < keysPerSection; ++k)
            content += "Key" + QByteArray::number(k) + "=Value " + QByteArray::number(s * k) + "\r\n";
    }
    const QString file = dir.filePath(QStringLiteral("VELMAR.INI"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(content);
    return file;
}

void BM_IniReadAllKeys(benchmark::State& state)
{
    QTemporaryDir dir;
    const int sections = static_cast<int>(state.range(0));
    const QString file = WriteLargeIni(dir, sections, 50);
    for (auto _ : state) {
        // Built anew each iteration, so constructing the IniFile from the file is part of the
        // timed work.
        const IniFile ini(file);
        int sum = 0;
        // Looks up every seventh section (2, 15 and 143 lookups for 10, 100 and 1000 sections)
        // with names cased differently from those written; KEY49 holds s*49, which is 0 in section
        // 0, and the sum only keeps the reads from being dropped.
        for (int s = 0; s < sections; s += 7)
            sum += ini.readInteger(QStringLiteral("section%1").arg(s), QStringLiteral("KEY49"), 0) > 0;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniReadAllKeys)->Arg(10)->Arg(100)->Arg(1000);

void BM_ParseCommandLine(benchmark::State& state)
{
    const QStringList args{QStringLiteral("/K=/srv/velmar/VELMAR"),
                           QStringLiteral("/U=DEMO"),
                           QStringLiteral("/P=DEMO"),
                           QStringLiteral("/AUTOEINZELN"),
                           QStringLiteral("/AN=03020011250"),
                           QStringLiteral("/DV=30.10.2015"),
                           QStringLiteral("/DB=10.11.2015"),
                           QStringLiteral("/LNG=ENG")};
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseCommandLine(args, QStringLiteral("VELMAR.INI")));
}
BENCHMARK(BM_ParseCommandLine);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
