#include "framework/reportprinting/PrintBinding.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

void bindPrintBinding(TdmPrint& dm, const PrintBinding& binding,
                      const std::function<TClientDataSet*(const QString& name)>& datasetOf)
{
    // Everything named is found first: a misnamed dataset prints nothing.
    struct Bound {
        report::ReportDataSlot* slot;
        TClientDataSet* ds;
        const PrintDataSet* spec;
    };
    QList<Bound> bound;
    QList<report::ReportDataSlot*> free;
    for (report::ReportDataSlot* slot : dm.dataSlots())
        if (slot != dm.dbEmpresa)
            free << slot;
    // Slots named by a dataset are not handed to the others.
    const auto named = [&](const QString& name) -> report::ReportDataSlot* {
        for (report::ReportDataSlot* slot : dm.dataSlots())
            if (slot->objectName().compare(name, Qt::CaseInsensitive) == 0)
                return slot;
        throw AppError(QStringLiteral("El informe %1 enlaza un conjunto de datos a %2, que no existe.").arg(binding.code, name));
    };
    for (const PrintDataSet& d : binding.datasets)
        if (!d.slot.isEmpty() && named(d.slot) != dm.dbEmpresa && !free.removeOne(named(d.slot)))
            throw AppError(QStringLiteral("El informe %1 enlaza dos conjuntos de datos a %2.").arg(binding.code, d.slot));
    for (const PrintDataSet& d : binding.datasets) {
        TClientDataSet* ds = datasetOf ? datasetOf(d.dataset) : nullptr;
        if (!ds)
            throw AppError(QStringLiteral("No existe el conjunto de datos %1 del informe %2.").arg(d.dataset, binding.code));
        if (d.slot.isEmpty() && d.userName.compare(QStringLiteral("Empresa"), Qt::CaseInsensitive) == 0) {
            bound.append({dm.dbEmpresa, ds, &d});
            continue;
        }
        if (d.slot.isEmpty() && free.isEmpty())
            throw AppError(QStringLiteral("El informe %1 enlaza más conjuntos de datos de los que admite.").arg(binding.code));
        report::ReportDataSlot* slot = d.slot.isEmpty() ? free.takeFirst() : named(d.slot);
        slot->setUserName(d.userName);
        bound.append({slot, ds, &d});
    }

    dm.CargarInforme(binding.code);
    if (dm.frInforme->pagesCount() == 0 && !binding.defaultCode.isEmpty())
        dm.CargarInforme(binding.defaultCode + QLatin1Char('=') + QString::number(dm.frInforme->tag()));
    if (binding.textMode)
        dm.frInforme->setTextMode(true);
    dm.frInforme->clearDataSets();
    // The slots outlive the binding: each takes this binding's range, or none.
    for (report::ReportDataSlot* slot : dm.dataSlots())
        slot->setRange(QString(), QString());
    for (const auto& [slot, ds, spec] : bound) {
        slot->setDataSet(ds);
        slot->setRange(spec->rangeMaster, spec->rangeField, spec->rangeMasterField);
        dm.frInforme->addDataSet(slot);
    }
}

bool runPrintBinding(TdmPrint& dm, const PrintBinding& binding,
                     const std::function<TClientDataSet*(const QString& name)>& datasetOf, int tag,
                     const PrintActionOptions& options)
{
    bindPrintBinding(dm, binding, datasetOf);
    return RunPrintAction(dm, tag, options);
}
