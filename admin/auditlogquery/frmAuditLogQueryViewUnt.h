#pragma once
// "Informe de Auditoria": the inquiry into the audit log the server keeps of changes to
// the company's data, on the report family. The table says the panel (user, module,
// object, document, dates, record count), the one call and the outputs; this class adds
// the module list of the session, the object list of the chosen module, the opening
// dates and the checks of its own (an object and a module chosen, at most 90 days).
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class ImageComboBox;
class LookupComboBox;
class QLabel;
class SpinEdit;
class TdmAuditLogQuery;
class TextEdit;

class TfrmAuditLogQueryView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmAuditLogQueryView(QObject* AOwner = nullptr);

    // The object list again for the module chosen: its audited tables, under "Todos los
    // Objetos" (chosen).
    void edModuloIdPropertiesChange();

    TdmAuditLogQuery* dm() const;

    LookupComboBox* edPersonalId = nullptr;   // Tag: the id of the user checked (0: none)
    QLabel* lbNombreUsr = nullptr;
    ImageComboBox* edModuloId = nullptr;
    ImageComboBox* edObjeto = nullptr;
    TextEdit* edDocumento = nullptr;
    SpinEdit* edRegistros = nullptr;

    static constexpr int kMaxDias = 90;

protected:
    void afterCreate() override;
    void validate() override;

private:
    void fillModules();
};
