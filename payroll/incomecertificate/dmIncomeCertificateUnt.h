#pragma once
// The IncomeCertificate module's data module, owned by its form: the parameter record
// (tbParams, one row edited before each request), the certificates of a request
// (tbInforme, one per employee), the company header (tbEmpresa) and the employee's
// contracts or, while mailing, the one certificate being mailed (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kIncomeCertificateBpl = QStringLiteral("INCOMECERTIFICATE.BPL");

class TdmIncomeCertificate : public ModuleData {
    Q_OBJECT
public:
    explicit TdmIncomeCertificate(QObject* AOwner = nullptr);

    TClientDataSet* tbParams;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
};
