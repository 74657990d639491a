#pragma once
// The data views of the report kinds: the rows of kind GLF (GlfD) and those of the
// initial, accumulated open and accumulated closed objections (GlID), copied to a
// spreadsheet under "Facturas" or written as tab-separated text to Temp.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

class Action;

class ObjectionKindView : public ReportResultGridForm {
    Q_OBJECT
public:
    ObjectionKindView(const ReportGridSpec& ASpec, QString AFileName, QObject* AOwner);

    // "Descargar en Archivo (csv)": the visible columns, TAB after each value, one line per
    // row, into Temp/<name>_<n>.csv; the file is revealed. Returns the file.
    QString acArchivoExecute();

    Action* acArchivo = nullptr;

protected:
    void afterCreate() override;

private:
    QString FFileName;
};

class TfrmObjectionReportGlfD : public ObjectionKindView {
    Q_OBJECT
public:
    explicit TfrmObjectionReportGlfD(QObject* AOwner = nullptr);
};

class TfrmObjectionReportGlID : public ObjectionKindView {
    Q_OBJECT
public:
    explicit TfrmObjectionReportGlID(QObject* AOwner = nullptr);

protected:
    void afterCreate() override;
};
