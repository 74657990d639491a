#pragma once
// " Informe de Auditoria ": the audit grid. Other modules open it on one record
// ("Objeto=" the table's code, "Documento=" the record's key) and it asks the server for
// that record's trail itself, newest change first; the inquiry opens it on its own
// result ("Informe" and "Params" as objects) and it shows those rows themselves. Beside
// the grid, the data of the change the focused row records.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

class Memo;
class QSplitter;
class TdmAuditLogQuery;

class TfrmAuditLogQueryData : public ReportResultGridForm {
    Q_OBJECT
public:
    explicit TfrmAuditLogQueryData(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    QString FObjeto;
    QString FDocumento;
    TdmAuditLogQuery* dmLocal = nullptr;   // only for the trail of one record
    TClientDataSet* FInforme = nullptr;    // the rows shown
    TClientDataSet* FParams = nullptr;     // the inquiry's parameter record, kept as received

    QSplitter* spDetalle = nullptr;
    QWidget* pnDetalle = nullptr;
    Memo* mmContenido = nullptr;

protected:
    void afterCreate() override;

private:
    // Asks the server for the trail of FObjeto / FDocumento into dmLocal->tbInforme.
    void CargarRegistro();
};
