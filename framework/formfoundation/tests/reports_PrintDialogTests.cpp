// The print dialog hands back the design, the copies and the printer chosen, and
// refuses to go on without a design or a printer.
#include "framework/formfoundation/reports/PrintDialogForm.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <gtest/gtest.h>

namespace {

const QList<PrintDesign> kFacturaDesigns{{.code = "HEALTHINVOICESF12", .caption = "Factura"},
                                         {.code = "HEALTHINVOICESF13", .caption = "Factura resumida"}};

TEST(PrintDialog, HandsBackTheChosenDesignCopiesAndPrinter)
{
    PrintDialogForm::setPrinterSource([] { return QStringList{"HP", "EPSON"}; }, [] { return QStringLiteral("EPSON"); });
    PrintDialogForm dialog(kFacturaDesigns);
    dialog.setFreeOnClose(false);
    EXPECT_EQ(dialog.selectedCode(), QStringLiteral("HEALTHINVOICESF12"));
    EXPECT_EQ(dialog.printer(), QStringLiteral("EPSON"));   // the system's default first
    dialog.cbInforme->setItemIndex(1);
    dialog.edCopias->setValueByCode(3);
    dialog.btAceptarClick();
    EXPECT_EQ(dialog.Results().text(), QStringLiteral("Informe=HEALTHINVOICESF13\r\nCopias=3\r\nImpresora=EPSON\r\n"));
    PrintDialogForm::setPrinterSource({}, {});
}

TEST(PrintDialog, WithoutAPrinterNothingIsHandedBack)
{
    PrintDialogForm::setPrinterSource([] { return QStringList{}; }, [] { return QString(); });
    PrintDialogForm dialog(kFacturaDesigns);
    EXPECT_THROW(dialog.btAceptarClick(), AppError);
    EXPECT_EQ(dialog.Results().count(), 0);
    PrintDialogForm::setPrinterSource({}, {});
}

} // namespace
