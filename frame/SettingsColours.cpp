/*
 * Opens ZYQ2.INI once and fills the three colour fields in turn through one lambda, whose text
 * default passes through the same StrToInt conversion as a stored value.
 */
#include "SettingsColours.h"

#include "frame/Zyqsyst.h"
#include "platform/core/IntegerConversion.h"
#include "platform/core/TIniFile.h"

#include <memory>

SettingsColours readSettingsColours() {
    const auto ini = std::make_unique<TIniFile>(zyq::QUELDIR() + "ZYQ2.INI");
    const auto read = [&](const char* key) {
        return StrToInt(ini->ReadString("General", key, "15007485"));
    };
    SettingsColours colours{};
    colours.couleurtexte = read("couleur1");
    colours.couleursaisie = read("couleur3");
    colours.couleurcadre = read("couleur4");
    return colours;
}
