// A stored printer that is not installed stays what it was: offered, selected and
// reported, and printing to it names it instead of using another printer.
#include "platform/rtl/Exceptions.h"
#include "platform/system/PrinterService.h"

#include <gtest/gtest.h>

TEST(PrinterService, KeepsAndReportsAStoredPrinterThatIsNotInstalled)
{
    const FixedPrinterService printers({QStringLiteral("Laser Piso 2"), QStringLiteral("Etiquetas")}, QStringLiteral("Etiquetas"));
    struct Case { const char* stored; QStringList names; const char* selected; bool missing; };
    const Case cases[] = {
        {"", {"Laser Piso 2", "Etiquetas"}, "Etiquetas", false},
        {"laser piso 2", {"Laser Piso 2", "Etiquetas"}, "Laser Piso 2", false},
        {"COCINA", {"Laser Piso 2", "Etiquetas", "COCINA"}, "COCINA", true},
    };
    for (const Case& c : cases) {
        const PrinterService::Choice ch = printers.choiceFor(QString::fromUtf8(c.stored));
        EXPECT_EQ(ch.names, c.names) << c.stored;
        EXPECT_EQ(ch.selected, c.selected) << c.stored;
        EXPECT_EQ(ch.missing, c.missing) << c.stored;
        EXPECT_EQ(ch.warning.isEmpty(), !c.missing) << c.stored;
    }
    EXPECT_EQ(printers.choiceFor(QStringLiteral("COCINA")).warning,
              QStringLiteral("La impresora \"COCINA\" no está instalada en este equipo"));

    EXPECT_EQ(printers.printerFor(QStringLiteral("etiquetas")), "Etiquetas");
    EXPECT_EQ(printers.printerFor(QString()), "Etiquetas");
    try {
        printers.printerFor(QStringLiteral("COCINA"));
        ADD_FAILURE() << "a missing printer was replaced";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La impresora \"COCINA\" no está instalada en este equipo"));
    }
}

TEST(PrinterService, ASharedPrinterOfThisComputerGoesByItsLocalName)
{
    struct Case { const char* printer; const char* computer; const char* expected; };
    const Case cases[] = {
        {"\\\\PC1\\Etiquetas", "pc1", "Etiquetas"},
        {"\\\\pc1\\Zebra GK", "PC1", "Zebra GK"},
        {"\\\\PC2\\Etiquetas", "pc1", "\\\\PC2\\Etiquetas"},
        {"\\\\PC10\\Etiquetas", "pc1", "\\\\PC10\\Etiquetas"},
        {"\\\\\\x", "", "\\\\\\x"},
        {"Etiquetas", "pc1", "Etiquetas"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrinterService::localName(QString::fromUtf8(c.printer), QString::fromUtf8(c.computer)), c.expected) << c.printer;
}

TEST(PrinterService, TestsInstallTheirOwnPrinters)
{
    FixedPrinterService fixed({QStringLiteral("A")}, QStringLiteral("A"));
    PrinterService::setInstance(&fixed);
    EXPECT_EQ(PrinterService::instance().installedPrinters(), QStringList{"A"});
    PrinterService::setInstance(nullptr);
    EXPECT_NE(&PrinterService::instance(), &fixed);
}
