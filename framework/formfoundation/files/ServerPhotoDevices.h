#pragma once
// A server photo taken from the camera or the scanner. Inline, so only the modules that
// take pictures link the devices library (and with it the camera and scanner stacks).
//
//   acFoto -> ServerPhotoDevices::fromCamera(*FFoto, this);
//   acEscanear -> ServerPhotoDevices::fromScanner(*FFoto);
#include "framework/formfoundation/files/ServerPhoto.h"
#include "platform/devices/CameraService.h"
#include "platform/devices/ScannerService.h"
#include "platform/rtl/MessageService.h"

namespace ServerPhotoDevices {

// The camera's picture; without a camera, the user may take it from a picture file.
// Cancelled: nothing changes.
inline void fromCamera(ServerPhoto& APhoto, QWidget* AParent)
{
    QImage picture;
    try {
        picture = CameraService::instance().takePicture(AParent);
    } catch (const DeviceError& e) {
        if (MessageDlg(e.message() + QStringLiteral("\r¿Desea tomar la fotografía de un archivo de imagen?"), mtConfirmation,
                       mbYes | mbNo) == mrYes)
            APhoto.replaceFromFile();
        return;
    }
    APhoto.replaceWith(picture);
}

// One scanned page; the scanner's failure (none, busy, cancelled) is raised as its text.
inline void fromScanner(ServerPhoto& APhoto, const ScanRequest& ARequest = ScanRequest())
{
    APhoto.replaceWith(ScannerService::instance().scan(ARequest));
}

} // namespace ServerPhotoDevices
