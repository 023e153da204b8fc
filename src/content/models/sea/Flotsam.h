#pragma once

namespace tide {

/// The models of the items that drift past the raft.
void RegisterFlotsam();
/// One wrapped parcel for all the items that have no model of their own.
void RegisterParcels();

} // namespace tide
