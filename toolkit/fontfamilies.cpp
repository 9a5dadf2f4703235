#include "toolkit/fontfamilies.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace tk {

namespace {

struct StandIn {
    const char* requested;
    QStringList candidates; // the first installed one stands in
};

QHash<QString, QString> ChooseStandIns() {
    const QStringList narrow = {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const StandIn table[] = {
        {"MS Sans Serif", narrow},
        {"Tahoma", narrow},
        {"Verdana", {QStringLiteral("DejaVu Sans")}},
    };
    // The installed families as listed; asking QFontDatabase::hasFamily for a family that is
    // missing would itself go through fontconfig's substitution.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    QHash<QString, QString> chosen;
    for (const StandIn& entry : table) {
        const QString requested = QString::fromLatin1(entry.requested);
        if (isInstalled(requested))
            continue; // the real one is there
        for (const QString& candidate : entry.candidates) {
            if (isInstalled(candidate)) {
                chosen.insert(requested, candidate);
                break;
            }
        }
    }
    return chosen;
}

} // namespace

QString InstalledFamily(const QString& requested) {
    static const QHash<QString, QString> standIns = ChooseStandIns();
    return standIns.value(requested, requested);
}

QFont KitFont(const QString& requested, int pointSize, bool bold) {
    QFont font(InstalledFamily(requested));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace tk
