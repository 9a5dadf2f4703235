// A scan of a machine with 1,000 serial ports: 500 on PCI serial cards, 500 legacy, every
// tenth legacy one without a UART. It should stay well under 50 ms. The tree lies in memory
// (/dev/shm) where there is room, as sysfs does, so that the scan is measured and not a disk.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "app/ports/serialportscanner.h"
#include "tests/unit/fakesysfs.h"

namespace {

constexpr int kPorts = 1000;
constexpr int kPortsPerCard = 2;

void BM_ScanThousandPorts(benchmark::State& state) {
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir folder = QFileInfo(shm).isWritable()
                               ? QTemporaryDir(shm + QStringLiteral("/portscan-XXXXXX"))
                               : QTemporaryDir();
    FakeSysfs sysfs(folder.path());
    for (int i = 0; i < kPorts / 2; i += kPortsPerCard) {
        const QString card =
            QStringLiteral("0000:%1:00.0").arg(i / kPortsPerCard + 1, 2, 16, QLatin1Char('0'));
        sysfs.AddPciFunction(card, QStringLiteral("0x1d44"), QStringLiteral("0x2002"),
                             QStringLiteral("0x070002"));
        for (int p = 0; p < kPortsPerCard; ++p)
            sysfs.AddPort(QStringLiteral("ttyS%1").arg(i + p), QStringLiteral("4"),
                          QStringLiteral("1843200"), card);
    }
    for (int i = kPorts / 2; i < kPorts; ++i)
        sysfs.AddPort(QStringLiteral("ttyS%1").arg(i), QString::fromLatin1(i % 10 == 0 ? "0" : "4"),
                      QStringLiteral("1843200"));
    std::size_t found = 0;
    for (auto _ : state) {
        const linuxports::PortScan scan =
            linuxports::ScanSerialPorts(sysfs.SysfsRoot(), sysfs.DevRoot());
        found = static_cast<std::size_t>(scan.ports.size());
        benchmark::DoNotOptimize(found);
    }
    if (found != kPorts - kPorts / 20)
        state.SkipWithError("the scan did not list every port with a UART");
    state.counters["ports"] = static_cast<double>(found);
}

} // namespace

BENCHMARK(BM_ScanThousandPorts)->Unit(benchmark::kMillisecond);
