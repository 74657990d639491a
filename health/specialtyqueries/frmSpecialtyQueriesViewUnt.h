#pragma once
// "Pacientes por Especialidad": the patients whose care requests are addressed to one
// medical specialty, at first the signed-in specialist's own. "Buscar" chooses another
// in a small dialog kept for the form's life; a row opens its admission's episode hub,
// and the list is read again when the hub closes. Under the list, the reason for the
// admission and the observation of the focused request.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <QPointer>

class Memo;
class QWidget;
class TdmSpecialtyQueries;

class TfrmSpecialtyQueriesView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmSpecialtyQueriesView(QObject* AOwner = nullptr);
    ~TfrmSpecialtyQueriesView() override;

    void acBuscarExecute();
    void acDetalleExecute();

    int FEspecialId = 0;                 // the specialty shown
    QPointer<TfrmBase> FFormFind;        // the search dialog, made once

    QWidget* pnMemos = nullptr;
    Memo* dbMotivo = nullptr;
    Memo* dbDescripcion = nullptr;

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmSpecialtyQueries* dm() const;
    void buildMemos();
    // The search dialog's answer: "ESPECIALID" when it holds a number.
    void especialidadElegida(const StringList& AResults);
};
