#pragma once
// "Circular 14 de 2015": the biller lists the insurers (typed one by one), checks the
// regimes and chooses the month; the server builds the month's Circular 014 file and
// the form saves it as received under Descargas/Circular14, named by the company's tax
// id, check digit and the period, then opens it.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDate>
#include <QStringList>

class CalcEdit;
class CheckComboBox;
class ImageComboBox;
class LookupComboBox;
class PageControl;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TdmCircular014Report;
class TFindHosp;

class TfrmCircular014ReportView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmCircular014ReportView(QObject* AOwner = nullptr);
    ~TfrmCircular014ReportView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick();            // "&Generar"
    void lbEntidadKeyDown(int AKey);  // Delete removes the selected insurer
    // The insurer codes of the list, in list order.
    QStringList Entidades() const;
    // The file of the last run that was saved ("" before any).
    QString LastFile() const { return FLastFile; }

    // The name of the month's file: tax id, check digit, the month as two digits, the
    // year, "179.txt". Values that would not leave one plain file name raise.
    static QString NombreArchivo(const QString& ANit, const QString& AChequeo, int AMes, int AAno);

    // --- Components ---
    TdmCircular014Report* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;
    LookupComboBox* edEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    QListWidget* lbEntidad = nullptr;
    CheckComboBox* cbRegimen = nullptr;
    ImageComboBox* edMes = nullptr;
    CalcEdit* edAno = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    QString edEntidadIdPropertiesValidate(const QString& AText);
    void llenarParametros(const QDate& AFechaIni);
    QString GenerarArchivo(const QString& AFolder, const QDate& AFechaIni);

    TFindHosp* FFindHosp = nullptr;
    QString FLastFile;
};
