#pragma once
// "Medicamentos Suministrados": the period of the medication prints. On accept both
// dates or neither must be given, the start not after the end; the results are
// "FechaIni" (the start) and "FechaFin" (the day after the end, so the whole last day
// counts), as date texts, or nothing when both boxes are empty. The medication sheet
// keeps one for the life of the form, so reopening it shows the last period.
#include "framework/formfoundation/frmBaseUnt.h"

class DateEdit;
class QPushButton;

class TfrmPatientAdmissionFFind : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionFFind(QObject* AOwner = nullptr);

    void btAceptarClick();
    // Raises the first fault of the two dates, focusing the box at fault.
    void validarFecha();

    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
