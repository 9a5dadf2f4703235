#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "toolkit/fontfamilies.h"
#include "toolkit/form.h"

// Each family the kit asks for comes out as an installed family: the one Qt then actually
// draws with, so nothing is left to fontconfig's substitution.
TEST(FontFamilies, EveryRequestedFamilyIsDrawnWithAnInstalledOne) {
    for (const char* requested : {"MS Sans Serif", "Tahoma", "Verdana"}) {
        const QString family = tk::InstalledFamily(QString::fromLatin1(requested));
        EXPECT_TRUE(QFontDatabase::hasFamily(family))
            << requested << " -> " << family.toStdString();
        EXPECT_EQ(QFontInfo(tk::KitFont(QString::fromLatin1(requested), 10, true)).family(), family)
            << requested;
    }
    // Where the real families are missing, the wide one stays wide and the narrow ones narrow.
    if (!QFontDatabase::hasFamily(QStringLiteral("Verdana")) &&
        QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans Condensed"))) {
        EXPECT_EQ(tk::InstalledFamily(QStringLiteral("Verdana")), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(tk::InstalledFamily(QStringLiteral("Tahoma")),
                  QStringLiteral("DejaVu Sans Condensed"));
        EXPECT_EQ(tk::InstalledFamily(QStringLiteral("MS Sans Serif")),
                  QStringLiteral("DejaVu Sans Condensed"));
    }
    EXPECT_EQ(tk::InstalledFamily(QStringLiteral("Courier")), QStringLiteral("Courier"));
}

// A form reports the family its layout asked for and draws with the stand-in.
TEST(FontFamilies, FormReportsTheRequestedName) {
    tk::TForm form;
    form.SetFontName(QStringLiteral("MS Sans Serif"));
    form.SetFontHeight(-11);
    EXPECT_EQ(form.FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form.font().family(), tk::InstalledFamily(QStringLiteral("MS Sans Serif")));
    EXPECT_EQ(form.font().pixelSize(), 11);
}
