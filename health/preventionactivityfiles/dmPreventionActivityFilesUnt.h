#pragma once
// The data module of the early-detection records, one per form: the record being edited
// (or the rows of a list), every other reply, the parameter row of the lists and of the
// file generation, the company row and the fixed code lists of education levels and
// tobacco consumption.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kPreventionActivityFilesLibrary = QStringLiteral("PREVENTIONACTIVITYFILES.BPL");

class TdmPreventionActivityFiles : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPreventionActivityFiles(QObject* AOwner = nullptr);

    TClientDataSet* tbActividad;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbNivelEduc;
    TClientDataSet* tbTabaco;
    TClientDataSet* tbDatos;
    TClientDataSet* tbValper;
};
