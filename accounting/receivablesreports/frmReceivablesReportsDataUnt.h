#pragma once
// The open items of a run as data ("Documentos de Cartera"); receivables by age also
// e-mails the customers through the server ("Notificar Cartera").
#include "framework/formfoundation/reports/ReportResultGridForm.h"

#include <limits>

class Action;
class QToolButton;

class TfrmReceivablesReportsData : public ReportResultGridForm {
    Q_OBJECT
public:
    explicit TfrmReceivablesReportsData(QObject* AOwner = nullptr);

    // Mode "P": the current items due within the company's days; "V": the overdue ones.
    void NotificarCorreo(const QString& AModo);

    Action* acPreventivo = nullptr;
    Action* acVencida = nullptr;
    QToolButton* btGestionar = nullptr;

protected:
    void afterCreate() override;

private:
    void ConfigurarGrillaEdad();
    void notificar(const QString& AModo, const QString& APregunta);
    int FDiasCPre = std::numeric_limits<int>::max();
};

