#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
# Documentation only: the action plugin of the same name runs vyrn-update
# through the host's own command module and reads its JSON on the controller.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: mouse_firmware
short_description: Update the firmware of the VYRN 303 mouse on a host, only when it needs it
version_added: "1.0.0"
description:
  - Runs the command line C(vyrn-update) on the managed host with C(--json) and reports what it did, through the
    host's own command module - M(ansible.builtin.command) on Linux, M(ansible.windows.win_command) on Windows
    (over WinRM or OpenSSH). The JSON is read on the controller, so Linux and Windows hosts get the same decisions.
  - With I(state=updated) the mouse is written unless this computer already wrote the chosen image into it
    (C(flash --if-needed)); I(force=true) writes it anyway. A mouse whose firmware this computer does not know
    (written elsewhere, by another tool, or before C(vyrn-update) kept records) is written. A mouse left in its
    bootloader by an earlier run is always updated (recovered).
  - With I(state=inspected) nothing is written; the image and the mouse are read and also returned as
    the fact C(vyrn_mouse_firmware), for inventories and reports. M(vyrn.firmware.mouse_firmware_info) does the
    same and is the module to use for it; I(state=inspected) stays for plays that have it.
  - In check mode only C(vyrn-update info) runs, which reads and never changes the mouse; the result
    says whether the mouse would be written.
  - All device logic stays in C(vyrn-update); the host needs nothing but it (and, on Linux, Python for
    M(ansible.builtin.command)).
options:
  state:
    description:
      - C(updated) writes the image when the mouse needs it; C(inspected) only reads.
    type: str
    choices: [updated, inspected]
    default: updated
  force:
    description:
      - Write the mouse even when this computer already wrote this image into it.
      - Only with I(state=updated).
    type: bool
    default: false
  image:
    description:
      - Path of the image on the managed host.
      - Default is where C(vyrn-update) finds one - C(update.bin) beside the program, then C(vyrn-updater/update.bin)
        in the data folders, in this order - C(~/.local/share) (C($XDG_DATA_HOME)), C(/usr/local/share), C(/usr/share)
        (C($XDG_DATA_DIRS)). With the Debian packages the program is in C(/usr/bin), so the first found is usually
        C(/usr/share/vyrn-updater/update.bin) (the sample image of the simulation's package). On Windows - beside
        C(vyrn-update.exe), then C(vyrn-updater\update.bin) in the data folders Qt names (C(%LOCALAPPDATA%),
        C(%ProgramData%), ...).
        Name the image you mean.
    type: str
  sha256:
    description:
      - The image's expected SHA-256 in hex. An image with another digest is refused before any
        device call (exit code 65), and the message names both digests.
    type: str
  when_absent:
    description:
      - What a host without a mouse (none plugged in) does. C(fail) fails the host; C(skip) ends it
        unchanged and not failed, with a message, so a rollout goes on past a machine whose mouse is away.
      - Several mice, a mouse that fails and every other problem fail the host either way.
    type: str
    choices: [fail, skip]
    default: fail
    version_added: "1.1.0"
  when_busy:
    description:
      - What a host does where another copy of the tool holds the mouse (the window is open, a monitoring
        C(status) runs, another play).
      - C(wait) waits up to I(wait_timeout) seconds for it to end, then fails (exit code 75); with I(wait_timeout=0)
        it fails at once. C(fail) fails at once. C(skip) ends the host as skipped, with C(busy=true), so a rollout
        passes over the desk and a later run comes back to it.
    type: str
    choices: [fail, skip, wait]
    default: wait
    version_added: "1.2.0"
  wait_timeout:
    description:
      - Seconds to wait for another copy of the tool on the host (the window, a monitoring C(status)) to end
        before giving up with exit code 75 (C(vyrn-update flash --wait)), with I(when_busy=wait). C(0) gives up at
        once; at most 86400.
    type: int
    default: 0
    version_added: "1.1.0"
  fetch_logs:
    description:
      - Bring the run's log (C(log_file), also what a killed run left of it) to the controller, as
        I(fetch_dest)C(/<inventory_hostname>/<its name>); returned as C(fetched_log). A log that cannot be
        fetched costs a warning, not the result.
    type: bool
    default: false
    version_added: "1.2.0"
  fetch_dest:
    description:
      - Folder on the controller for I(fetch_logs). Default is C(vyrn-logs) beside the playbook.
    type: str
    version_added: "1.2.0"
  executable:
    description:
      - Path or name (looked up in C(PATH)) of the C(vyrn-update) command on the managed host.
      - Default C(vyrn-update) on Linux (package C(vyrn-updater) puts it in C(/usr/bin)) and C(vyrn-update.exe) on
        Windows, which the installer does not put in C(PATH) - name it in full there,
        C(C:\Users\<user>\AppData\Local\Programs\VYRN 303 Firmware Updater\vyrn-update.exe) for a per-user
        install (the installer's default folder is C(%LOCALAPPDATA%\Programs\VYRN 303 Firmware Updater)).
    type: str
attributes:
  check_mode:
    support: full
    description: Only C(vyrn-update info) runs; the result says whether the mouse would be written.
  diff_mode:
    support: full
    description: The firmware the mouse held before and holds after (or would hold, in check mode).
  platform:
    support: full
    platforms: [posix, windows]
    description: Linux hosts with the C(vyrn-updater) package; Windows hosts with the installer's programs (needs
      the C(ansible.windows) collection on the controller).
  action:
    support: full
    description: Runs on the controller; on the host only C(vyrn-update) runs, through the host's command module.
  async:
    support: none
    description: Refused - the module waits for C(vyrn-update) itself; an C(async) limit shorter than an update
      would kill the tool while it writes the mouse.
requirements:
  - C(vyrn-update) (package C(vyrn-updater)) on the managed host, speaking version 2 of its JSON form.
  - For Windows hosts, the C(ansible.windows) collection on the controller.
notes:
  - The module speaks version 2 of the command line's JSON form (C("schema":2) in every object)
    and fails on any other.
  - A run of C(vyrn-update flash) that ends without its outcome line fails, whatever its exit code. C(changed)
    is true whenever the mouse may have been changed - written, failed while being worked on, a run killed by a
    signal, or a mouse found in its bootloader afterwards.
  - C(vyrn-update) lets only one copy (window or command line) work on a machine at a time; a second one
    ends with exit code 75 (see I(wait_timeout)). Hosts that share one machine must run one after another
    (C(forks=1) or a C(serial) of 1).
  - An update takes about 17 seconds, most of it the mouse's mandated restart.
  - Ansible's own time limits are hazards. A task C(timeout) ends the task, not the tool - the host reports a
    failure while the flash goes on and finishes; the module refuses a C(timeout) shorter than 120 seconds plus
    I(wait_timeout). C(async) is refused - a limit shorter than the update kills the tool after the write.
  - A run of C(vyrn-update) killed from outside (its exit code a signal's) is C(changed=true) and failed, with
    C(next_step) "Run the update again - the mouse is repaired." and C(log_file) the partial log where the tool
    said where it was.
  - Exit codes of C(vyrn-update) - 0 success; 64 usage; 65 image refused (missing, damaged, another product
    or another SHA-256); 69 no mouse or more than one; 70 device library missing or the tool cannot work
    here; 74 the mouse failed during the update and may need another run; 75 another copy is running.
author:
  - VYRN updater team <updater@vyrn.example> (!UNKNOWN)
'''

EXAMPLES = r'''
- name: Update the mouse when it needs it
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    sha256: "{{ vyrn_image_sha256 }}"

- name: Update where a mouse is plugged in; pass over machines without one
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    when_absent: skip
    wait_timeout: 120

- name: Write it again even though it is up to date
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    force: true

- name: Pass over desks where the window is open; a later run comes back to them
  vyrn.firmware.mouse_firmware:
    image: /srv/vyrn/update.bin
    when_busy: skip
    fetch_logs: true

- name: Inventory of mice (reads only; sets the fact vyrn_mouse_firmware)
  vyrn.firmware.mouse_firmware_info:

- name: Show which hosts still need the update
  ansible.builtin.debug:
    msg: "{{ inventory_hostname }}: {{ vyrn_mouse_firmware.mouse.firmware.version | default('not known') }}"
  when: not (vyrn_mouse_firmware.mouse.up_to_date | default(false))

- name: Use vyrn-update installed elsewhere
  vyrn.firmware.mouse_firmware:
    executable: /opt/vyrn/bin/vyrn-update

- name: On a Windows host (over WinRM or OpenSSH)
  vyrn.firmware.mouse_firmware:
    executable: 'C:\Users\desk\AppData\Local\Programs\VYRN 303 Firmware Updater\vyrn-update.exe'
    image: 'C:\vyrn\update.bin'
'''

RETURN = r'''
changed:
  description:
    - True when the mouse was written (in check mode - would be written). Also true when it may have been
      changed - it failed while being written, the run was killed, or the mouse was found in its bootloader
      afterwards.
  returned: always
  type: bool
outcome:
  description:
    - How the update ended, as C(vyrn-update) names it - C(success), C(image_refused), C(library_missing),
      C(no_device), C(several_devices) or C(device_failed). C(success) with C(changed=false) is an
      up-to-date mouse left alone. Empty when no update ran (check mode, I(state=inspected), or a run that
      ended before it, such as another copy running).
  returned: always
  type: str
  sample: success
skipped:
  description: True when the host was passed over - no mouse (I(when_absent=skip)) or busy (I(when_busy=skip)).
  returned: when the host was passed over
  type: bool
busy:
  description: True when another copy of the tool held the mouse (the window, another run), so nothing was done.
  returned: always
  type: bool
  sample: false
recorded:
  description:
    - Whether the host recorded what this run wrote (only a whole update is recorded; C(--if-needed) on the next run
      relies on it). A run that wrote but was not recorded also gives a warning with the reason.
  returned: when C(vyrn-update flash) reached its outcome
  type: bool
  sample: true
fetched_log:
  description: Where I(fetch_logs) put the log on the controller.
  returned: when I(fetch_logs=true) and a log was fetched
  type: str
  sample: vyrn-logs/desk07/update-20260101-120000.log
skipped_reason:
  description: Why the host was passed over (I(when_absent=skip), I(when_busy=skip)); empty otherwise.
  returned: always
  type: str
  sample: "no mouse is plugged in"
status:
  description: The last status text of the update, as the window would show it.
  returned: always
  type: str
  sample: "Update Success。。。"
reason:
  description:
    - Why it ended so - the failing step, device call and result, or why nothing was written.
  returned: always
  type: str
  sample: "Failed to write Rom... block 3 of 33, offset 4000, result 99"
next_step:
  description: What to do now, in a short sentence; empty after success.
  returned: always
  type: str
  sample: "Keep the mouse plugged in and update again."
exit_code:
  description: The exit code of C(vyrn-update) for the update (in check mode and when inspecting - of C(info)).
  returned: always
  type: int
  sample: 0
log_file:
  description:
    - The update's log file on the managed host; empty when no update ran. For a run killed before its outcome -
      the partial log, when the tool had said where it was.
  returned: always
  type: str
  sample: /root/.local/state/vyrn-updater/update-20260101-120000.log
firmware:
  description:
    - What the mouse holds as far as its host knows (C(mouse.firmware)) - C(known), and when known C(version),
      C(version_label), C(rom_length), C(check_value), C(sha256), C(written_at).
  returned: when C(vyrn-update info) could run
  type: dict
  sample: {"known": true, "version": "V303_1.05", "version_label": "Ver1.05", "written_here": true}
simulated:
  description: True when the host's device library is the simulation, not the vendor's - nothing real was written.
  returned: when C(vyrn-update info) could run
  type: bool
  sample: false
mouse:
  description:
    - The mouse as C(vyrn-update info) reads it, after the update when one ran.
    - C(state), C(listed) mice in normal mode, C(bootloader) whether a bootloader answers, C(identity) and C(version)
      (the stamp) read back from a single listed mouse, C(firmware) what it holds, C(up_to_date) whether that is
      the chosen image, C(simulated), C(library) and C(library_loaded) the device library.
  returned: when C(vyrn-update info) could run
  type: dict
  sample: {"state": "normal", "listed": 1, "bootloader": false, "identity": "KTL-VRN-0A1B...",
           "version": "KTL-VRN-V1.0.0.0", "up_to_date": true, "firmware": {"known": true}, "simulated": false,
           "library": "/usr/lib/vyrn-updater/libdc.so", "library_loaded": true}
image:
  description:
    - The image as C(vyrn-update info) reads it - C(path), C(writable), C(problem), C(size), C(product),
      C(rom_length), C(version), C(version_label), C(check_value).
  returned: when C(vyrn-update info) could run
  type: dict
tool:
  description: What this C(vyrn-update) stamps - C(identity_prefix) and C(version).
  returned: when C(vyrn-update info) could run
  type: dict
  sample: {"identity_prefix": "KTL-VRN-", "version": "KTL-VRN-V1.0.0.0"}
stderr_lines:
  description: What C(vyrn-update) wrote on standard error (warnings, and its trace with C(-v)).
  returned: always
  type: list
  elements: str
ansible_facts:
  description:
    - With I(state=inspected) - C(vyrn_mouse_firmware) holding C(mouse) (with C(firmware) and C(simulated)),
      C(image), C(tool) and C(exit_code).
  returned: when I(state=inspected)
  type: dict
'''
