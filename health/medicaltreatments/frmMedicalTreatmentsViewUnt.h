#pragma once
// The treatments desk ("Tratamientos"): the treatments the server returns for the kept
// search's criteria (period, patient, professional, state, type, site, insurer, health
// regimes). Each one opens its detail with the evolution notes in a tab of its own and,
// while open, is finished from here; the finished row the dialog hands back replaces it.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmMedicalTreatments;

class TfrmMedicalTreatmentsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmMedicalTreatmentsView(QObject* AOwner = nullptr);
    ~TfrmMedicalTreatmentsView() override;

    void acDetalleExecute();
    void acFinalizarExecute();

protected:
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmMedicalTreatments* dm() const;
};
