#include "framework/reportprinting/PrintActions.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/rtl/Exceptions.h"

bool RunPrintAction(TdmPrint& dm, int tag, const PrintActionOptions& options) {
    report::Report& r = *dm.frInforme;
    auto prepare = [&] {
        if (options.beforeOutput)
            options.beforeOutput(r);
        if (!r.prepare())
            throw AppError(r.errors().join(QLatin1Char('\n')));
    };
    switch (tag) {
    case poPrint:
        prepare();
        r.setShowPrintDialog(!options.printAtOnce);
        return r.print();
    case poPreview:
        prepare();
        r.showPreview();
        return true;
    case poDesign:
        if (!options.canDesign || !options.canDesign())
            throw AppError(QStringLiteral("No tiene permiso para diseñar informes en este programa."));
        r.design();
        return true;
    case poShowData:
        if (options.showData)
            options.showData();
        else
            report::ReportUi::instance().showData(r);
        return true;
    default:
        throw AppError(QStringLiteral("Acción de impresión desconocida: %1").arg(tag));
    }
}
