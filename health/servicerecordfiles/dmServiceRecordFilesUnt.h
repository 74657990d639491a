#pragma once
// The data module of the RIPS generation: the company row, the single answers of the
// look-ups and the regime list, and the one-row parameter record of every request.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kServiceRecordFilesLibrary = QStringLiteral("SERVICERECORDFILES.BPL");

class TdmServiceRecordFiles : public ModuleData {
    Q_OBJECT
public:
    explicit TdmServiceRecordFiles(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
