#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
# Documentation only: the action plugin of the same name runs vyrn-update info
# through the host's own command module and reads its JSON on the controller.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: mouse_firmware_info
short_description: Read what the VYRN 303 mouse on a host holds, changing nothing
version_added: "1.2.0"
description:
  - Runs C(vyrn-update info --json) on the managed host (M(ansible.builtin.command) on Linux,
    M(ansible.windows.win_command) on Windows) and returns the image, the mouse and the firmware it holds as far as
    the host knows, also as the fact C(vyrn_mouse_firmware), for inventories and reports.
  - Never writes the mouse; runs the same in check mode.
  - Where another copy of the tool runs (the window, an update), C(vyrn-update info) asks that copy instead of the
    mouse; the result then has C(busy=true).
options:
  image:
    description:
      - Path of the image on the managed host to compare the mouse with (C(up_to_date)). Default is where
        C(vyrn-update) finds one, as for M(vyrn.firmware.mouse_firmware).
    type: str
  sha256:
    description:
      - The image's expected SHA-256 in hex; another digest makes the image refused (C(exit_code) 65).
    type: str
  executable:
    description:
      - Path or name of C(vyrn-update) on the managed host, as for M(vyrn.firmware.mouse_firmware).
    type: str
attributes:
  check_mode:
    support: full
    description: Reads only, so it runs the same.
  diff_mode:
    support: none
    description: Nothing changes.
  platform:
    support: full
    platforms: [posix, windows]
    description: Linux hosts with the C(vyrn-updater) package; Windows hosts with the installer's programs.
requirements:
  - C(vyrn-update) on the managed host, speaking version 2 of its JSON form.
seealso:
  - module: vyrn.firmware.mouse_firmware
author:
  - VYRN updater team <updater@vyrn.example> (!UNKNOWN)
'''

EXAMPLES = r'''
- name: Read the mouse
  vyrn.firmware.mouse_firmware_info:
  register: mouse_info

- name: Show which hosts still need the update
  ansible.builtin.debug:
    msg: "{{ inventory_hostname }}: {{ mouse_info.firmware.version | default('not known') }}"
  when: not (mouse_info.mouse.up_to_date | default(false))
'''

RETURN = r'''
exit_code:
  description: The exit code of C(vyrn-update info) - 0 when the image would be written and a mouse answers; 65
    image refused, 69 no mouse or more than one, 70 library missing.
  returned: always
  type: int
  sample: 0
busy:
  description: True when another copy of the tool on the host answered for the mouse.
  returned: always
  type: bool
  sample: false
mouse:
  description: The mouse as C(vyrn-update info) reads it (see M(vyrn.firmware.mouse_firmware)).
  returned: when C(vyrn-update info) could run
  type: dict
image:
  description: The image as C(vyrn-update info) reads it.
  returned: when C(vyrn-update info) could run
  type: dict
tool:
  description: What this C(vyrn-update) stamps - C(identity_prefix) and C(version).
  returned: when C(vyrn-update info) could run
  type: dict
firmware:
  description: What the mouse holds as far as its host knows (C(mouse.firmware)).
  returned: when C(vyrn-update info) could run
  type: dict
simulated:
  description: True when the host's device library is the simulation.
  returned: when C(vyrn-update info) could run
  type: bool
ansible_facts:
  description: C(vyrn_mouse_firmware) holding C(mouse), C(image), C(tool), C(firmware), C(simulated), C(busy) and
    C(exit_code).
  returned: when C(vyrn-update info) could run
  type: dict
'''
