#pragma once
// The data module of the accounting interface forms: the parameter record of every
// request (tbParams), look-ups, the document types and the load result of a run
// (tbTrabajo), the capitation totals (tbTotales), the accounting lines (tbContable) and
// the company row (tbEmpresa) of a flat-file run.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class QObject;
class TClientDataSet;

inline const QString kAccountingExportLibrary = QStringLiteral("ACCOUNTINGEXPORT.BPL");

class TdmAccountingExport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccountingExport(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbTotales;
    TClientDataSet* tbContable;
    TClientDataSet* tbEmpresa;
};

ModuleData* accountingExportData(QObject* AOwner);
