/*
 * Tells apart no network, a carrier's data network and a local network.
 */
#pragma once

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

}  // namespace engine
