#pragma once
// The request fields of the agenda's patient dialogs (the booking form and the waiting
// list's entry): telephone, required date, address, remark, service type with its motive
// (shown only for prevention), priority, channel and modality, bound to the dialog's
// record; and the defaults a request starts from.
#include <QString>

class DateEdit;
class ImageComboBox;
class Label;
class Memo;
class QVBoxLayout;
class QWidget;
class TClientDataSet;
class TDataSource;
class TextEdit;

struct AgendaRequestBox {
    QWidget* panel = nullptr;   // "pnDatos"
    TextEdit* dbTelefono = nullptr;
    DateEdit* dbFechaReq = nullptr;
    TextEdit* dbDireccion = nullptr;
    Memo* dbDescripcion = nullptr;
    ImageComboBox* dbServicio = nullptr;
    Label* lbMotivo = nullptr;
    ImageComboBox* dbMotivo = nullptr;
    ImageComboBox* dbPrioridad = nullptr;
    ImageComboBox* dbCanal = nullptr;
    ImageComboBox* dbModalidad = nullptr;

    // Builds the fields into a new panel of AParent; the remark is bound to ARemarkField.
    void build(QWidget* AParent, TDataSource* ARecord, const QString& ARemarkField);
    // The head of the dialog AForm: the panel "pnEncabezado" (AHead), added to ALayout,
    // holding the patient's place "pnPaciente" (returned, for the patient panel) above the
    // fields built as build() does.
    QWidget* buildHead(QWidget* AForm, QVBoxLayout* ALayout, TDataSource* ARecord, const QString& ARemarkField,
                       QWidget*& AHead);
    // The motive and its label show only while the service type is "P".
    void servicioChange() const;
    // Empty values take the request's defaults: the channel remembered (ACanal, -1 for
    // none), service "M", priority "N", authorization pending "N", modality "P".
    static void defaults(TClientDataSet& ARecord, int ACanal);
};
