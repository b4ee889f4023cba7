#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
# A thin shell over `vyrn-update --json`: every decision about the mouse is
# the command line's; this module only chooses the command, reads the JSON
# lines back and turns them into an Ansible result.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: mouse_firmware
short_description: Update the firmware of the VYRN 303 mouse on a host, only when it needs it
version_added: "1.0.0"
description:
  - Runs the command line C(vyrn-update) on the managed host with C(--json) and reports what it did.
  - With I(state=updated) the mouse is written unless this computer already wrote the chosen image into it
    (C(flash --if-needed)); I(force=true) writes it anyway. A mouse whose firmware this computer does not know
    (written elsewhere, by another tool, or before C(vyrn-update) kept records) is written. A mouse left in its
    bootloader by an earlier run is always updated (recovered).
  - With I(state=inspected) nothing is written; the image and the mouse are read and also returned as
    the fact C(vyrn_mouse_firmware), for inventories and reports.
  - In check mode only C(vyrn-update info) runs, which reads and never changes the mouse; the result
    says whether the mouse would be written.
  - All device logic stays in C(vyrn-update); the module needs nothing but Python's standard library.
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
      - Path of the image on the managed host. Default is C(update.bin) beside C(vyrn-update).
    type: path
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
  wait_timeout:
    description:
      - Seconds to wait for another copy of the tool on the host (the window, a monitoring C(status)) to end
        before giving up with exit code 75 (C(vyrn-update flash --wait)). C(0) gives up at once; at most 86400.
    type: int
    default: 0
    version_added: "1.1.0"
  executable:
    description:
      - Path or name (looked up in C(PATH)) of the C(vyrn-update) command on the managed host.
    type: path
    default: vyrn-update
attributes:
  check_mode:
    support: full
    description: Only C(vyrn-update info) runs; the result says whether the mouse would be written.
  diff_mode:
    support: full
    description: The firmware the mouse held before and holds after (or would hold, in check mode).
  platform:
    support: full
    platforms: posix
    description: Hosts with the C(vyrn-updater) package (Linux).
requirements:
  - C(vyrn-update) (package C(vyrn-updater)) on the managed host, speaking version 2 of its JSON form.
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
  - Exit codes of C(vyrn-update) - 0 success; 64 usage; 65 image refused (missing, damaged, another product
    or another SHA-256); 69 no mouse or more than one; 70 device library missing or the tool cannot work
    here; 74 the mouse failed during the update and may need another run; 75 another copy is running.
author:
  - VYRN firmware updater developers (!UNKNOWN)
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

- name: Inventory of mice (reads only; sets the fact vyrn_mouse_firmware)
  vyrn.firmware.mouse_firmware:
    state: inspected

- name: Show which hosts still need the update
  ansible.builtin.debug:
    msg: "{{ inventory_hostname }}: {{ vyrn_mouse_firmware.mouse.firmware.version | default('not known') }}"
  when: not (vyrn_mouse_firmware.mouse.up_to_date | default(false))

- name: Use vyrn-update installed elsewhere
  vyrn.firmware.mouse_firmware:
    executable: /opt/vyrn/bin/vyrn-update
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
skipped_reason:
  description: Why a host without a mouse was passed over (I(when_absent=skip)); empty otherwise.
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
  description: The update's log file on the managed host; empty when no update ran.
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

import json
import os

from ansible.module_utils.basic import AnsibleModule

JSON_SCHEMA = 2

# Exit codes of vyrn-update.
EXIT_NO_SINGLE_MOUSE = 69
EXIT_OTHER_COPY = 75
# The longest flash --wait takes.
LONGEST_WAIT_SECONDS = 86400
# 128 + a signal's number: the tool ended on a stop request it reported itself.
EXIT_SIGNAL_BASE = 128

# What the exit codes of `vyrn-update info` mean, for a message when a check
# finds the mouse cannot be updated.
INFO_EXIT_MEANINGS = {
    65: 'the image is refused',
    69: 'no mouse, or more than one',
    70: 'the device library is missing or incomplete, or the tool cannot work here',
}

NO_MOUSE_NEXT_STEP = 'Plug the mouse in and run again.'


class ToolRun(object):
    def __init__(self, rc, events):
        self.rc = rc
        self.events = events

    def last(self, name):
        found = [e for e in self.events if e.get('event') == name]
        return found[-1] if found else None


def run_tool(module, executable, arguments, stderr_lines):
    command = [executable] + arguments + ['--json']
    rc, out, err = module.run_command(command)
    # A flash whose output cannot be read may have written the mouse.
    may_have_changed = arguments[0] == 'flash'
    stderr_lines.extend(err.splitlines())
    events = []
    for number, line in enumerate(out.splitlines(), 1):
        try:
            event = json.loads(line)
        except ValueError:
            module.fail_json(msg='%s wrote line %d that is not JSON: %r' % (' '.join(command), number, line),
                             changed=may_have_changed, exit_code=rc, stderr_lines=stderr_lines)
        if not isinstance(event, dict) or event.get('schema') != JSON_SCHEMA:
            module.fail_json(msg='%s speaks another JSON schema than %d: %r' % (executable, JSON_SCHEMA, line),
                             changed=may_have_changed, exit_code=rc, stderr_lines=stderr_lines)
        events.append(event)
    return ToolRun(rc, events)


def image_arguments(params, with_digest=True):
    arguments = []
    if params['image']:
        arguments += ['--image', params['image']]
    if with_digest and params['sha256']:
        arguments += ['--sha256', params['sha256']]
    return arguments


def inspect(module, executable, stderr_lines, with_digest=True):
    # vyrn-update info: the report, or the error event that replaced it.
    run = run_tool(module, executable, ['info'] + image_arguments(module.params, with_digest), stderr_lines)
    return run, run.last('info'), run.last('error')


def sentence(text):
    text = (text or '').strip()
    if text and text[-1] not in '.!?':
        text += '.'
    return text


def plain_message(reason, next_step):
    # What went wrong and what to do, in plain words.
    parts = [sentence(reason)]
    if next_step:
        parts.append('Next step: ' + sentence(next_step))
    return ' '.join(part for part in parts if part)


def info_failure(report):
    code = report.get('exit_code')
    details = [INFO_EXIT_MEANINGS.get(code, 'exit code %s' % code)]
    problem = report.get('image', {}).get('problem')
    if problem:
        details.append(problem)
    mouse = report.get('mouse', {})
    if code == EXIT_NO_SINGLE_MOUSE:
        details.append('%s listed, bootloader %s' % (mouse.get('listed'),
                                                      'present' if mouse.get('bootloader') else 'absent'))
    if mouse.get('library_error'):
        details.append(mouse['library_error'])
    if mouse.get('missing_entry_points'):
        details.append('the library lacks ' + ', '.join(mouse['missing_entry_points']))
    return '; '.join(details)


def report_fields(report):
    if not report:
        return {}
    fields = dict((key, report[key]) for key in ('mouse', 'image', 'tool') if key in report)
    mouse = report.get('mouse', {})
    if 'firmware' in mouse:
        fields['firmware'] = mouse['firmware']
    if 'simulated' in mouse:
        fields['simulated'] = mouse['simulated']
    return fields


def firmware_text(report):
    # One line for the diff: what the mouse holds, as its host knows it.
    if not report:
        return 'mouse: not looked at\n'
    mouse = report.get('mouse', {})
    state = mouse.get('state', 'absent')
    if state != 'normal':
        return 'mouse: %s\n' % state
    firmware = mouse.get('firmware', {})
    if not firmware.get('known'):
        return 'firmware: not known to this computer\n'
    return 'firmware: %s (%s), check value %s, written here %s\n' % (
        firmware.get('version'), firmware.get('version_label'), firmware.get('check_value'), firmware.get('written_at'))


def image_firmware_text(report):
    image = (report or {}).get('image', {})
    return 'firmware: %s (%s), check value %s, written here\n' % (
        image.get('version'), image.get('version_label'), image.get('check_value'))


def no_mouse(state_name):
    return state_name == 'absent'


def skip_absent(module, result, why):
    result.update(changed=False, skipped_reason=why, msg='Skipped: %s (when_absent=skip).' % why)
    module.exit_json(**result)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            state=dict(type='str', choices=['updated', 'inspected'], default='updated'),
            force=dict(type='bool', default=False),
            image=dict(type='path'),
            sha256=dict(type='str'),
            when_absent=dict(type='str', choices=['fail', 'skip'], default='fail'),
            wait_timeout=dict(type='int', default=0),
            executable=dict(type='path', default='vyrn-update'),
        ),
        supports_check_mode=True,
    )
    params = module.params
    if params['force'] and params['state'] != 'updated':
        module.fail_json(msg='force belongs to state=updated')
    if not 0 <= params['wait_timeout'] <= LONGEST_WAIT_SECONDS:
        module.fail_json(msg='wait_timeout takes 0 to %d seconds' % LONGEST_WAIT_SECONDS)

    executable = params['executable']
    if os.sep not in executable:
        executable = module.get_bin_path(executable, required=True)
    elif not (os.path.isfile(executable) and os.access(executable, os.X_OK)):
        module.fail_json(msg='%s is not an executable file' % executable)

    stderr_lines = []
    result = dict(changed=False, outcome='', status='', reason='', next_step='', skipped_reason='', exit_code=0,
                  log_file='', stderr_lines=stderr_lines)

    if params['state'] == 'inspected' or module.check_mode:
        run, report, error = inspect(module, executable, stderr_lines)
        if report is None:
            result['exit_code'] = error.get('exit_code', run.rc) if error else run.rc
            result['reason'] = (error.get('message', '') if error else
                                'vyrn-update info gave no report (exit code %d)' % run.rc)
            module.fail_json(msg=plain_message(result['reason'], ''), **result)
        result.update(report_fields(report))
        result['exit_code'] = report.get('exit_code', run.rc)
        if params['state'] == 'inspected':
            facts = report_fields(report)
            facts['exit_code'] = result['exit_code']
            module.exit_json(ansible_facts=dict(vyrn_mouse_firmware=facts), **result)
        # Check mode of state=updated: a mouse the update could not reach fails here as it would there.
        if result['exit_code'] != 0:
            if params['when_absent'] == 'skip' and no_mouse(report.get('mouse', {}).get('state')):
                skip_absent(module, result, 'no mouse is plugged in')
            result['reason'] = info_failure(report)
            if no_mouse(report.get('mouse', {}).get('state')):
                result['next_step'] = NO_MOUSE_NEXT_STEP
            module.fail_json(msg=plain_message(result['reason'], result['next_step']), **result)
        up_to_date = report.get('mouse', {}).get('up_to_date', False)
        result['changed'] = params['force'] or not up_to_date
        result['reason'] = ('check mode: the mouse would be written' if result['changed'] else
                            'check mode: this computer already wrote this image into the mouse; nothing would be '
                            'written')
        if module._diff:
            result['diff'] = dict(before=firmware_text(report),
                                  after=image_firmware_text(report) if result['changed'] else firmware_text(report))
        module.exit_json(**result)

    before = None
    if module._diff:
        before = inspect(module, executable, stderr_lines, with_digest=False)[1]

    flash = ['flash', '--yes'] + image_arguments(params)
    if not params['force']:
        flash.append('--if-needed')
    if params['wait_timeout'] > 0:
        flash += ['--wait', str(params['wait_timeout'])]
    run = run_tool(module, executable, flash, stderr_lines)
    outcome = run.last('outcome')
    error = run.last('error')
    # Killed by a signal (run_command gives its negative number), or a stop
    # the tool did not report: it may have been writing.
    killed = run.rc < 0 or (run.rc >= EXIT_SIGNAL_BASE and error is None)
    if outcome is not None:
        result.update(changed=bool(outcome.get('changed')), outcome=outcome.get('outcome', ''),
                      status=outcome.get('status', ''), reason=outcome.get('reason', ''),
                      next_step=outcome.get('next_step', ''),
                      exit_code=outcome.get('exit_code', run.rc), log_file=outcome.get('log_file', ''))
    elif error is not None:
        result.update(reason=error.get('message', ''), exit_code=error.get('exit_code', run.rc))
    else:
        result.update(reason='vyrn-update flash ended without an outcome (exit code %d)' % run.rc, exit_code=run.rc)
    if killed:
        result['changed'] = True
    if run.rc != result['exit_code']:
        result['reason'] += ' (the reported exit code %s differs from the real %d)' % (result['exit_code'], run.rc)
        result['exit_code'] = run.rc

    # The mouse as it is now, for the report; a run that found another copy
    # would only find it again.
    after = None
    if result['exit_code'] != EXIT_OTHER_COPY:
        after = inspect(module, executable, stderr_lines, with_digest=False)[1]
        result.update(report_fields(after))
        # A mouse left in its bootloader was changed, whatever the run said.
        if after and after.get('mouse', {}).get('state') == 'bootloader':
            result['changed'] = True
    if module._diff:
        result['diff'] = dict(before=firmware_text(before), after=firmware_text(after))

    if (outcome is not None and outcome.get('outcome') == 'no_device' and params['when_absent'] == 'skip'
            and not result['changed']):
        skip_absent(module, result, 'no mouse is plugged in')

    if outcome is None or result['exit_code'] != 0:
        module.fail_json(msg=plain_message(result['reason'] or 'vyrn-update flash failed with exit code %d'
                                           % result['exit_code'], result['next_step']), **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
