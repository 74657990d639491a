#pragma once
// The patient box of the module's tools: a number typed or picked from the type-ahead
// list of beneficiaries, checked with THospital.getBeneficiXNit under the document type
// of the list's focused row ("" without one). The box's Tag holds the patient's
// HistoriaId, 0 until a number is found again; an emptied box asks nothing and keeps the
// name shown. The label shows what ALabel makes of the reply.
#include <QString>

#include <functional>

class LookupComboBox;
class QLabel;
class QWidget;
class TClientDataSet;
class TTCPClient;

struct PatientBox {
    QWidget* form = nullptr;           // the form (its look-ups and labels)
    LookupComboBox* box = nullptr;
    QLabel* label = nullptr;
    TTCPClient* conn = nullptr;        // "client"
    TClientDataSet* work = nullptr;    // receives the reply (tbTrabajo)
    QString notFound;                  // the text refusing a number without a row
    // The label's text from the document type sent and the reply's NombreBen.
    std::function<QString(const QString& tipoDoc, const QString& nombre)> text;
};

// Installs the check as the box's OnValidate.
void bindPatientBox(const PatientBox& ABox);
