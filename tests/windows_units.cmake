# The tests the Windows builds make (scripts/windows.sh x86_64, and i686 where
# 32-bit code runs), each run under Wine as wine_<name> and wine32_<name> in
# the Linux tree (label wine-unit). Linux only
# for now: test_hidpi (the scale comes from QT_SCALE_FACTOR, which Wine does
# not pass on), test_which_mouse and test_image_choice (they drive vyrn-sim
# and vyrn-updater with waits made for Linux start-up times).
set(vyrn_windows_unit_tests test_resources test_devices_handler test_update_image test_firmware_records
    test_rom_transfer test_identity_stamp test_presence_rules test_library_check test_update_sequence)
