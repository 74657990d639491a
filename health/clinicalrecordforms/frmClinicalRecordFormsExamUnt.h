#pragma once
// "Resultado": the result of the diagnostic aids of an admission as a clinical event, a
// member of the care-event template: the report written as formatted text (bold,
// italic, underline, fonts, text templates at the caret), the diagnoses, the
// mammography classification with its recommendation, the files attached to the event
// and, when the event has imaging studies, the chosen study opened in the imaging web
// viewer (CLIENT/VisorImagenes of the program's ini).
//
// The report goes to the server twice, as RTF ("resultadoexamenrtf") and as plain text
// ("resultadoexamen"); a result stored only as text opens as text. The study ids
// ("dicomid") are never changed here: they go back as they came.
#include "health/formengine/CareEventForm.h"

class Action;
class ClinicalAttachmentPanel;
class QComboBox;
class ImageComboBox;
class RichTextEdit;
class RichTextStyleButtons;
class TemplatePicker;

class TfrmClinicalRecordFormsExam : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsExam(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsExam() override;

    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The style buttons: on the selection, or on what is typed next when none.
    void acNegrillaExecute();
    void acCursivaExecute();
    void acSubrayaExecute();
    void acFuenteExecute();
    // The buttons' down state follows the style at the caret.
    void editorSelectionChange();
    // Opens the chosen study in the imaging viewer.
    void btDicomClick();
    // The recommendation of the mammography classification shown.
    void resultadomamografiaChange();

    // The viewer's address for a study: the base's scheme, host and port, the viewer's
    // path and the study id percent-encoded; empty unless the base is an http or https
    // address with a host.
    static QString viewerUrl(const QString& ABase, const QString& AStudy);
    // The recommendation of the classification at that position of the list; empty
    // outside the list.
    static QString recommendation(int AIndex);

    RichTextEdit* editor = nullptr;
    ClinicalAttachmentPanel* FArchivos = nullptr;
    ImageComboBox* resultadomamografia = nullptr;
    Label* RecomendacionResultado = nullptr;
    QWidget* pnEstudio = nullptr;
    QComboBox* cbEstudio = nullptr;
    QPushButton* btDicom = nullptr;
    Label* lbResultado = nullptr;
    Action* acNegrilla = nullptr;
    Action* acCursiva = nullptr;
    Action* acSubraya = nullptr;
    Action* acFuente = nullptr;
    Action* acPlantilla = nullptr;
    RichTextStyleButtons* FEstilos = nullptr;   // the bar's bold, italic, underline and font

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void beforeSave() override;
    QVariant memberValue(const QString& AName) const override;

private:
    void buildExamPages();
    void loadEditor();

    TemplatePicker* FPlantillas = nullptr;
    // The study ids as they were loaded, byte for byte.
    QString FDicomId;
    // The result as written when the form saved it: rich text and its plain text.
    QString FResultadoRtf;
    QString FResultadoTxt;
};
