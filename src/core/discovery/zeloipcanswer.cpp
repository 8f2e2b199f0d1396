/*
 * Two answers are equal when all six text fields match exactly, character for character, with no
 * normalising.
 */
#include "discovery/zeloipcanswer.h"

bool ZeloIPCAnswer::operator==(const ZeloIPCAnswer& other) const
{
    return ipAddress == other.ipAddress && dhcp == other.dhcp && subnet == other.subnet && gateway == other.gateway
           && macAddress == other.macAddress && firmware == other.firmware;
}
