#pragma once
// The account editor ("Cuenta Contable"): creates, modifies and deletes one account of
// the chart. A new detail account gets its code proposed from the account focused in
// the list; the page shows only the fields of the account's level, class and type; the
// codes typed in its look-ups are checked against the server; a tax account keeps the
// rates of its tax type it applies. Hands the stored row back as "Cuenta".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QHash>
#include <QVariantMap>

class CheckComboBox;
class QLabel;

class TfrmChartOfAccountsEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmChartOfAccountsEdit(QObject* AOwner = nullptr);

    TabSheet* tsNiif = nullptr;         // " Normas Internacionales "
    TabSheet* tsOtros = nullptr;        // " Otros parámetros "
    CheckComboBox* cbConceptos = nullptr;   // the rates of the tax type
    QWidget* pnBanco = nullptr;             // the bank fields, on the tax type's row

    // The form's work (public so scripts and tests run it).
    void dbTipoCtaIdChange();
    void dbImpuestoIdChange();
    void dbTipoMovNIFChange();
    void dbNaturalezaChange();
    // The code typed for a new account: its cost-centre default and the fields it shows.
    void codigoDigitado(const QString& ACodigo);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void CrearRegistroNuevo() override;
    void onNewRecord(TClientDataSet& rec) override;
    void EliminarRegistro() override;
    void beforeSave() override;
    // The caret waits at the end of the code (a proposed one is completed or corrected there).
    void showEvent(QShowEvent* e) override;

private:
    void relabel();
    // Shows or hides an editor with its caption and the name shown beside it.
    void mostrar(const QString& AName, bool AVisible);
    void colocarCampos(bool ADetalle, const QString& ACodigo);
    int tipoCuenta() const;
    QString valor(const QString& AField) const;
    void llenarTarifas(bool AMarcarGuardadas);

    QHash<QWidget*, QLabel*> FEtiquetas;   // the caption of each editor
    QVariantMap FOrigen;                   // the account a new one is proposed from
    bool FDetalle = false;
    QString FCodigo;
    bool FCargando = false;
    bool FTarifasLeidas = true;            // the rates of the tax type shown were read
};
