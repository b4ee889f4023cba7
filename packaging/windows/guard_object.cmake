# vyrn_guard_object: the one-copy guard's named object as Windows knows it,
# for the installer (and its tests), which look for it without Qt. The guard
# is a QSharedMemory with the key tarnwick_tools (system/single_instance.cpp);
# Qt names the object after the key's letters and its SHA-1 in hex.
set(vyrn_guard_key tarnwick_tools)
string(SHA1 vyrn_guard_hash ${vyrn_guard_key})
string(REGEX REPLACE "[^A-Za-z]" "" vyrn_guard_letters ${vyrn_guard_key})
set(vyrn_guard_object qipc_sharedmemory_${vyrn_guard_letters}${vyrn_guard_hash})
