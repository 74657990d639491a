#pragma once
// The look-up code checks of the inventory catalogues that many inventory forms ask
// for (families, product groups, products), with the texts those forms show. Each
// check keeps the id of the row found in the combo's Tag; a form adds the label or the
// record fields that show the row's name.
#include "framework/formfoundation/catalog/CodeCheck.h"

namespace InventoryTexts {
inline const QString FamiliaNoValida =
    QStringLiteral("El código de Familia especificado no corresponde a una Familia válida");
inline const QString GrupoNoValido = QStringLiteral("El grupo de productos especificado no es un grupo válido");
inline const QString GrupoNoDetalle = QStringLiteral(
    "El grupo seleccionado no permite asociar productos. Confirme que el grupo de productos sea un grupo de detalle");
inline const QString ProductoNoValido = QStringLiteral("El producto especificado no es un producto válido");
inline const QString ClasificacionNoValida = QStringLiteral("El valor especificado no es un valor válido");
inline const QString TarifaNoValida = QStringLiteral("La tarifa de Impuesto especificada no es una tarifa válida");
inline const QString TarifaOtroTipo = QStringLiteral("La tarifa especificada no corresponde al tipo de impuesto");
// The stock reports' product ranges.
inline const QString ProductoNoValidoInforme = QStringLiteral("El producto especificado no es válido");
inline const QString BodegaNoValida = QStringLiteral("El código de bodega especificado no es una bodega válida");
inline const QString MotivoNoValido =
    QStringLiteral("La transacción de inventario especificado no es una transacción válida");
inline const QString TipoTrasladoNoValido =
    QStringLiteral("El Tipo de Traslado especificado no es un tipo de traslado válido");
} // namespace InventoryTexts

// A family: TInventar.getFamiliaXCodigo with "CodigoFam" = the text; no row refused.
// The combo's Tag takes FamiliaId; NombreFam is the name to show.
CodeCheck familyCheck(const QString& AObjectName, const QString& ANotFound = InventoryTexts::FamiliaNoValida);

// A product group: TInventar.getGrupoProdXCod with "CodigoGrp" = the text; no row
// refused. The combo's Tag takes GrupoId; NombreGrp is the name to show.
CodeCheck productGroupCheck(const QString& AObjectName, const QString& ANotFound = InventoryTexts::GrupoNoValido);

// A product group that holds products: as productGroupCheck, and a group whose NivelGrupo
// is not "D" (a group of groups) is refused with GrupoNoDetalle.
CodeCheck detailGroupCheck(const QString& AObjectName);

// A product group named beside a report's range: as productGroupCheck, but an unknown
// code is no error (the name stays empty and the code is sent as typed).
CodeCheck productGroupNameCheck(const QString& AObjectName);

// A product of the catalogue: TInventar.getProductoXCodigo with "CodigoProd" = the text;
// no row refused. The combo's Tag takes ProductoId; NombreProd is the name to show.
CodeCheck catalogProductCheck(const QString& AObjectName, const QString& ANotFound = InventoryTexts::ProductoNoValido);

// A code of one of the company's product classifications: TInventar.getClasificaProdXCodigo
// with "CodClasif" = the combo's Tag (the classification's number, 1 to 5, which the form
// sets) and "CodigoAlt" = the text; no row refused. CodigoClas and NombreClas are what
// the form keeps; the Tag is left as it is.
CodeCheck classificationCheck(const QString& AObjectName,
                              const QString& ANotFound = InventoryTexts::ClasificacionNoValida);

// A tax rate: TInventar.getTarifaImptoXCod with "CodigoTar" = the text; no row refused.
// The call does not carry the tax type; when ATipoImpto is above 0 and the reply names
// the rate's type (TipoImpto), a rate of another type is refused with TarifaOtroTipo
// (a VAT code typed where the consumption tax goes). The combo's Tag takes TarifaId;
// NombreTarf is the name to show.
CodeCheck taxRateCheck(const QString& AObjectName, int ATipoImpto = 0,
                       const QString& ANotFound = InventoryTexts::TarifaNoValida);

// A warehouse: TInventar.getBodegaXCod with "CodigoBod" = the text; no row refused.
// The combo's Tag takes BodegaId; NombreBod is the name to show.
CodeCheck warehouseCheck(const QString& AObjectName, const QString& ANotFound = InventoryTexts::BodegaNoValida);

// An inventory transaction: TInventar.getMotivoXCod with "CodigoMot" = the text; no row
// refused. The combo's Tag takes MotivoId; NombreMot is the name to show.
CodeCheck transactionCheck(const QString& AObjectName, const QString& ANotFound = InventoryTexts::MotivoNoValido);

// A warehouse transfer type: TInventar.getTipoTrasladoXCod with "CodigoTra" = the text; no
// row refused. The combo's Tag takes TipoTraId; NombreTTra is the name to show.
CodeCheck transferTypeCheck(const QString& AObjectName,
                            const QString& ANotFound = InventoryTexts::TipoTrasladoNoValido);
