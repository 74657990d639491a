// The printing data module every printing form creates: one report (frInforme),
// ten named dataset slots, the PDF export filter, and the loading of designs by
// report code.
#pragma once

#include "platform/report/Report.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class TTCPClient;

// Report functions every report knows, answered before the form's own.
class TfsUtils : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Registers the shared functions on a report so its designer lists them.
    void registerFunctions(report::Report& r) const;
    // Answers a shared function (name in upper case); an invalid QVariant for a
    // name it does not know.
    QVariant UserFunctionReport(const QString& name, const QVariantList& args) const;
    bool knows(const QString& name) const;
};

// The process-wide shared object.
TfsUtils& fsUtils();

class TdmPrint : public QObject {
    Q_OBJECT
public:
    explicit TdmPrint(QObject* owner = nullptr);
    ~TdmPrint() override;

    void setServerConn(TTCPClient* conn, int empresaId);
    TTCPClient* serverConn() const { return m_conn; }
    int empresaId() const { return m_empresaId; }

    // Loads the design of the code into frInforme: the one the module ships or saved,
    // in its own folder of Reportes/ (a code of another module's, under the same name,
    // is never taken for it), else one under the code in Reportes/ itself, else the
    // server's. A code without a design leaves
    // the report without pages and 0 in its tag; the caller then tries its default
    // code followed by "=" and the tag, and a report still without a design prints
    // the automatic layout of its datasets.
    void CargarInforme(const QString& code);

    report::Report* frInforme = nullptr;
    report::ReportDataSlot* dbDatos1 = nullptr;
    report::ReportDataSlot* dbDatos2 = nullptr;
    report::ReportDataSlot* dbDatos3 = nullptr;
    report::ReportDataSlot* dbEmpresa = nullptr;  // user name "Empresa"
    report::ReportDataSlot* dbDatos4 = nullptr;
    report::ReportDataSlot* dbDatos5 = nullptr;
    report::ReportDataSlot* dbDatos6 = nullptr;
    report::ReportDataSlot* dbDatos7 = nullptr;
    report::ReportPdfExport* frPDFExport = nullptr;
    report::ReportDataSlot* dbDatos8 = nullptr;
    report::ReportDataSlot* dbDatos9 = nullptr;

    // The components in their fixed order: frInforme, dbDatos1, dbDatos2, dbDatos3,
    // dbEmpresa, dbDatos4 .. dbDatos7, frPDFExport, dbDatos8, dbDatos9.
    QList<QObject*> components() const;
    // The ten dataset slots in that order, then those added.
    QList<report::ReportDataSlot*> dataSlots() const;
    // A further slot after the fixed ones ("Datos11", ...), for a report that binds more
    // datasets than the ten (the epicrisis' eleven).
    report::ReportDataSlot* addDataSlot();

    // Where designs are looked up: <program folder>/Reportes/.
    static QString reportsFolder();
    // The module whose designs this print module takes first: the plug-in module that
    // defines its owner's class ("ClinicalRecordViewer"), found when it is made; empty
    // for an owner of the program's own (only Reportes/ itself is looked in).
    const QString& module() const { return m_module; }
    void setModule(const QString& module) { m_module = module; }
    // Optional second source of designs (the application server): given the
    // connection, company and code, the design's bytes or empty when it has none.
    using DesignFetcher = std::function<QByteArray(TTCPClient*, int empresaId, const QString& code)>;
    static void setDesignFetcher(DesignFetcher f);

private:
    bool loadDesign(const QString& code);

    TTCPClient* m_conn = nullptr;
    int m_empresaId = 0;
    QString m_module;
    QList<report::ReportDataSlot*> m_extraSlots;
};
