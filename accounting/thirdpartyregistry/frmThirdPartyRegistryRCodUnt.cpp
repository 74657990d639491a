// The identity-card reader of the third party editor: the card's reading goes into the
// third party being created. A reader closed before any field was read still writes
// its empty boxes, as the register always has.
#include "framework/formfoundation/devices/IdCardReaderForm.h"
#include "platform/devices/ScannerKeyTranslator.h"

namespace {

const IdCardReaderSpec kThirdPartyRegistryRCod{
    .formClass = QStringLiteral("TfrmThirdPartyRegistryRCod"),
    .targets = {.genero = QStringLiteral("Genero")},
    .writeUnread = true,
    .keyCode = ScannerKeyTranslator::virtualKey,
};

} // namespace

QUORLA_REGISTER_ID_CARD_READER(kThirdPartyRegistryRCod);
